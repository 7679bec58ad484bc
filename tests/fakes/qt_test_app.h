#pragma once
// The one QApplication of a test process, made on first use and kept to the end (it stays
// reachable, so leak checkers do not count it).
#include <QApplication>

namespace vorn::test {

inline QApplication& QtTestApp() {
    static int argc = 1;
    static char name[] = "vorn-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace vorn::test
