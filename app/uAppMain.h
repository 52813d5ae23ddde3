// AppMain: the client's main routine. Single instance, network line, upgrade check and hand-over, login,
// product title, data module, main window, message loop.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

// Creates and shows the main window (the application's main form); run after a successful login, last.
// AppMain keeps the window until the message loop ends and frees it before the application object.
using MainWindowStep = std::function<std::unique_ptr<QWidget>()>;

// Environment variable for start-up measurements: when set, the program ends as soon as the login dialog is
// shown, as if it had been cancelled.
inline constexpr char kQuitAtLoginEnv[] = "VAMORU_QUIT_AT_LOGIN";

// Runs the program; returns its exit code. Uses the QApplication that exists, or makes one from argc/argv.
// Command line arguments are not read.
int AppMain(int argc, char** argv, const MainWindowStep& ShowMainWindow);

// Asks the program to end at the next turn of its message loop (the upgrade hint's end); AppMain then ends
// before the next step.
void RequestTerminate();
bool TerminateRequested();
