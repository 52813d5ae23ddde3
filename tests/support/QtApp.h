// One QApplication for a whole test program (widgets need it; the platform is offscreen under CTest).
#pragma once

#include <QApplication>

inline QApplication* EnsureQtApp() {
    static int argc = 1;
    static char name[] = "vamoru-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}
