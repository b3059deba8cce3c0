#pragma once

#include "foundation/noticeboxes.h"

#include "tests/support/modalresponder.h"
#include "tests/support/testdatabase.h"
#include "tests/support/urlrecorder.h"

#include <QApplication>
#include <QtTest>

namespace TestSupport {

// Gives the test process a fresh temporary HOME with its own XDG folders and
// TMPDIR, so its settings store and data folders are its own, and the offscreen
// platform. Called before the application object exists.
void prepareEnvironment();

// Empties the application context's settings store.
void clearSettings();

} // namespace TestSupport

#define TILLVANE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TestSupport::prepareEnvironment();                                                                             \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        installNoticeBoxes();                                                                                          \
        TestObject testObject;                                                                                         \
        return QTest::qExec(&testObject, argc, argv);                                                                  \
    }
