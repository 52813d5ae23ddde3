// One QApplication for a whole test program (widgets need it; the platform is offscreen under CTest).
// A global test environment deletes it after the last test, before the leak check runs.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

class QtAppEnvironment : public ::testing::Environment {
public:
    void TearDown() override { delete QCoreApplication::instance(); }
};
inline ::testing::Environment* const kQtAppEnvironment = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

inline QApplication* EnsureQtApp() {
    static int argc = 1;
    static char name[] = "vamoru-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}
