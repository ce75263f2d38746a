/*
 * Checks that a stored radius text and its display form convert into each other: only two exact
 * texts become signed markers, and every other text, including an empty one, passes through
 * unchanged.
 */
#include "common/InfiniteRadius.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

TEST(InfiniteRadius, RadiusTextsAndTheirDisplay)
{
    struct Case {
        std::string stored;
        QString shown;
    };
    const Case cases[] = {
        { "99999999.999", QStringLiteral("+\u221E") },
        { "-99999999.999", QStringLiteral("-\u221E") },
        { "250.", QStringLiteral("250.") },
        { "-250.5", QStringLiteral("-250.5") },
        { "", QString() },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RadiusTextToDisplay(c.stored), c.shown) << c.stored;
        // Turning the display back must give the stored text again, so each case is a full round
        // trip.
        EXPECT_EQ(RadiusDisplayToText(c.shown), c.stored) << c.stored;
    }
}

TEST(InfiniteRadius, OnlyTheExactTextsAreInfinite)
{
    // A typed radius that differs from the two texts is kept as typed.
    for (const char* text : { "99999999.9990", " 99999999.999", "+99999999.999", "99999999" })
        EXPECT_EQ(RadiusTextToDisplay(text), QString::fromLatin1(text)) << text;
}

} // namespace
