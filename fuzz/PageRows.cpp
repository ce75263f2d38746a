/*
 * Runs each record of an imported block through the row and point builders the design pages use,
 * without a window. Records whose parse returns false are dropped, and the rest go in order to the
 * builder. The results are thrown away; only crashes and sanitizer reports count.
 */
#include "PageRows.h"

#include "design/ElementRecord.h"
#include "design/HorizonPlan.h"
#include "design/HorizonRecord.h"
#include "design/SectionPolyline.h"
#include "design/VerticalProfile.h"
#include "design/VerticalRecord.h"

namespace fuzz {

void ShowHorizonEntry(const common::Block& alignment)
{
    std::vector<std::vector<std::string>> rows;
    for (const std::string& record : alignment.records) {
        // Declared inside the loop, so each record starts from an empty cell list.
        std::vector<std::string> cells;
        if (design::HorizonCellsFromRecord(record, cells))
            rows.push_back(cells);
    }
    design::BuildPlanPoints(rows);
}

void ShowVerticalEntry(const common::Block& profile)
{
    std::vector<design::ProfilePoint> points;
    for (const std::string& record : profile.records) {
        std::vector<std::string> fields;
        if (design::SplitProfileRecord(record, fields))
            points.push_back(design::ProfilePointOfCells(fields));
    }
    // The picture is built for a fixed 640 by 480 area at the origin.
    design::BuildProfilePicture(points, 0, 0, 640, 480);
}

void ShowSectionEntry(const common::Block& section)
{
    std::vector<design::ElementCells> rows;
    for (const std::string& record : section.records) {
        design::ElementCells cells;
        if (design::CellsFromRecord(record, cells))
            rows.push_back(cells);
    }
    design::BuildSectionPoints(rows);
}

} // namespace fuzz
