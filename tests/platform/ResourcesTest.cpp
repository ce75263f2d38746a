/*
 * Checks that looking up an unknown resource id yields nothing.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, MissingStringIsEmpty)
{
    EXPECT_EQ(plat::LoadString(-12345), "");
    EXPECT_EQ(plat::FindDialogTemplate(-12345), nullptr);
}
