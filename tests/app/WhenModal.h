// Acting on a modal dialog from inside its own event loop.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Runs `act` on the next modal dialog once it is up (the call that opens the
// dialog blocks until `act` closes it).
inline void WhenModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] {
        for (int i = 0; i < 400 && !QApplication::activeModalWidget(); ++i)
            QTest::qWait(5);
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}
