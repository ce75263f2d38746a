#include "common/Angles.h"

#include <cmath>

namespace common {

namespace {
    constexpr double kPi = 3.14159265358979323846;
}

double DmsToRadian(double dms)
{
    // The small bias lifts values such as 12.3045, stored as 12.30449999...,
    // back over their last digit before the digits are cut apart.
    const double x = dms + 1e-11;
    const double d = std::floor(x);
    const double m = std::floor((x - d) * 100);
    const double s = ((x - d) * 100 - m) * 100;
    return (d / 180 + m / 10800 + s / 648000) * kPi;
}

double RadianToDms(double radians)
{
    if (std::isnan(radians))
        return radians;
    const double sign = radians < 0 ? -1.0 : 1.0;
    const double degrees = std::fabs(radians) * 180 / kPi;
    // Whole seconds, rounded: truncating made 90 degrees show as 89.5959
    // and every show-and-store of a row lose a second.
    const double total = std::floor(degrees * 3600 + 0.5);
    const double d = std::floor(total / 3600);
    const double rest = total - d * 3600;
    const double m = std::floor(rest / 60);
    const double s = rest - m * 60;
    return sign * (d + m / 100 + s / 10000);
}

} // namespace common
