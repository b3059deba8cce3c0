#pragma once

#include "foundation/noticeboxes.h"

#include "tests/support/modalresponder.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"
#include "tests/support/urlrecorder.h"

#include <QApplication>
#include <QtTest>

// The main of a test of screens.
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
