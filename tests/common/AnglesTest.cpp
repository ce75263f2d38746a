/*
 * Checks DmsToRadian and RadianToDms between radians and angles written as
 * degrees.minutes-seconds, in the form DD.MMSS. Minutes or seconds over 59 are accepted on input,
 * and the output is rounded to the nearest second with carry. NaN passes through, and repeated
 * storing as "%.6f" and showing again does not drift.
 */
#include "common/Angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

using namespace common;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Formats one double through snprintf, so angles are compared as the text shown at a fixed number
// of decimals rather than as exact doubles.
std::string Fixed(const char* format, double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

TEST(DmsToRadian, DegreesMinutesSecondsAddUp)
{
    struct Case {
        double dms, degrees;
    };
    const Case cases[] = {
        { 12.3045, 12 + 30 / 60.0 + 45 / 3600.0 },
        { 12.30455, 12 + 30 / 60.0 + 45.5 / 3600.0 },
        { 12.7, 12 + 70 / 60.0 }, // 70 minutes are not refused
        { 0.0060, 60 / 3600.0 }, // 60 seconds likewise
        { -1.3, -2 + 70 / 60.0 }, // not mirrored: -2 degrees + 70 minutes
        { 90, 90 },
        { 0, 0 },
        { 359.5959, 359 + 59 / 60.0 + 59 / 3600.0 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DmsToRadian(c.dms), c.degrees * kPi / 180, 1e-9) << c.dms;
}

TEST(RadianToDms, RoundsToTheNearestSecondWithCarry)
{
    struct Case {
        double radians;
        const char* shown;
    };
    const Case cases[] = {
        { 0.5, "28.3852" },
        { -0.5, "-28.3852" }, // mirrored
        { kPi / 2, "90.0000" },
        { 1.570796, "90.0000" }, // the stored "%.6f" text of 90 degrees
        { 0, "0.0000" },
        { (10 + 59 / 60.0 + 59.6 / 3600) * kPi / 180, "11.0000" }, // 59.6" carries into degrees
        { (10 + 20 / 60.0 + 29.4 / 3600) * kPi / 180, "10.2029" },
        { 2 * kPi, "360.0000" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fixed("%.4f", RadianToDms(c.radians)), c.shown) << c.radians;
}

TEST(RadianToDms, NaNStaysNaN)
{
    EXPECT_TRUE(std::isnan(RadianToDms(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(DmsToRadian(std::numeric_limits<double>::quiet_NaN())));
}

// A row is shown (radians -> DmsAngle) and stored again ("%.6f" of the
// radians) many times: the angle must not drift.
TEST(RadianToDms, ShowAndStoreDoesNotDrift)
{
    for (double dms : { 90.0, 12.3045, 45.0, 0.0001, 179.5959, 359.5959, 1.0001, 30.3030 }) {
        // The start is the angle stored as six-decimal radians. Each round shows it, checks the
        // four-decimal text, and stores what was shown.
        std::string stored = Fixed("%.6f", DmsToRadian(dms));
        for (int round = 0; round < 20; ++round) {
            const double shown = RadianToDms(std::atof(stored.c_str()));
            ASSERT_EQ(Fixed("%.4f", shown), Fixed("%.4f", dms)) << dms << " after " << round << " rounds";
            stored = Fixed("%.6f", DmsToRadian(shown));
        }
    }
}

} // namespace
