#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Printf(double value, int decimals)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

} // namespace

TEST(FormatFixed, GivesWhatPrintfGives)
{
    // Halves that round to even on their exact binary value, signed zeros
    // and tiny negatives, huge values and the spellings of non-numbers.
    const double edges[] = { 0.0, -0.0, 0.0005, 0.0015, 0.0025, -0.0005, -0.00049, 1.0005, 2.675, 1e-320,
        -1e-320, 123456.7895, 9007199254740993.0, 1e22, 1e300, -1.7976931348623157e308,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN() };
    for (double v : edges)
        for (int decimals : { 0, 3, 4 })
            EXPECT_EQ(plat::FormatFixed(v, decimals), Printf(v, decimals)) << v << " " << decimals;

    // Random deviations and coordinates, of every size a chart shows, and
    // random bit patterns.
    std::mt19937_64 rng(20261212);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        const double v = unit(rng) * std::pow(10.0, exponent(rng));
        ASSERT_EQ(plat::FormatFixed(v, 3), Printf(v, 3)) << v;
        std::uint64_t bits = rng();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        ASSERT_EQ(plat::FormatFixed(any, 3), Printf(any, 3));
    }
}
