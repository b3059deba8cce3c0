#pragma once

#include <QCoreApplication>
#include <QtTest>

namespace TestSupport {

// Gives the test process a fresh temporary HOME with its own XDG folders and
// TMPDIR, so its settings store and data folders are its own, and the offscreen
// platform. Called before the application object exists.
void prepareEnvironment();

// Empties the application context's settings store.
void clearSettings();

// Gives the application context the role that passes every module check:
// dialogs check the role when they open, and a test of a screen uses it as an
// administrator does unless it sets another role.
void actAsAdministrator();

} // namespace TestSupport

// The main of a test of the code without widgets: no widget library is loaded.
#define TILLVANE_LOGIC_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        TestSupport::prepareEnvironment();                                                                             \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject testObject;                                                                                         \
        return QTest::qExec(&testObject, argc, argv);                                                                  \
    }
