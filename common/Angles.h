// The DmsAngle convention: an angle written as one decimal number ddd.mmss
// (12.3045 is 12 degrees 30 minutes 45 seconds; 12.30455 has 45.5 seconds).
// Pages show and accept central angles in this form; files hold radians.
#pragma once

namespace common {

// DmsAngle to radians. Minutes or seconds of 60 or more simply add up
// (12.7 is 12 degrees plus 70 minutes). A negative value is not mirrored:
// -1.3 is -2 degrees + 70 minutes = -50 minutes. Non-finite input gives NaN
// or infinity, never a crash.
double DmsToRadian(double dms);

// Radians to DmsAngle, rounded to the nearest whole second with carry into
// minutes and degrees (0.5 rad gives 28.3852; pi/2 gives 90.0000, so showing
// and storing a value again does not drift). A negative angle is mirrored:
// -0.5 gives -28.3852. NaN gives NaN.
double RadianToDms(double radians);

} // namespace common
