// Outlines as Boost.Geometry polygons: the independent overlay the tests of
// the section area computation compare with.
#pragma once

#include <boost/geometry.hpp>

namespace boost_outline {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint>;
using BoostPolygons = bg::model::multi_polygon<BoostPolygon>;

// The points of `ring` (anything with x and y) as a closed polygon in
// Boost's orientation, repeats dropped. Coordinates are taken relative to
// `origin` so that its double arithmetic keeps up with survey-grid offsets.
template <class Ring, class Point> BoostPolygon ToBoost(const Ring& ring, const Point& origin)
{
    BoostPolygon polygon;
    for (const auto& p : ring)
        bg::append(polygon.outer(), BoostPoint(p.x - origin.x, p.y - origin.y));
    bg::unique(polygon);
    bg::correct(polygon);
    return polygon;
}

} // namespace boost_outline
