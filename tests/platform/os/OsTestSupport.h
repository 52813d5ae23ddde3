// Helpers of the tests that deal with program files and processes.
#pragma once

#include <QByteArray>
#include <QThread>

#include <chrono>
#include <functional>

// A version stamp as a program carries it, built from two halves so the test program carries none itself.
inline QByteArray stampOf(const QByteArray& version) {
    return QByteArray("\x01" "VAMORU-FILE") + QByteArray("-VERSION:") + version;
}

// Polls `done` until it holds or `ms` have passed; true when it held.
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(10);
    }
    return true;
}
