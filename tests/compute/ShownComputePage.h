// Tests on the real compute page: the page created in a host window and
// shown at the size a frame gives it.
#pragma once

#include "compute/CComputePage.h"

#include <QWidget>
#include <gtest/gtest.h>

struct ShownComputePage : ::testing::Test {
    QWidget host;
    CComputePage page;

    void SetUp() override
    {
        host.resize(1100, 720);
        ASSERT_TRUE(page.Create(&host));
        page.MoveWindow(0, 0, 1100, 720);
        host.show();
        page.ShowWindow(true);
    }
};
