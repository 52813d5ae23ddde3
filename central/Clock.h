// The server's one clock: sysdate, getdate(), qxrt.server_time, the stock recalculation's month, the
// procedures and the request log all read it. By default it is the machine's local time; a test or the
// command line sets where it starts, and from there it runs on (or stands still, for tests that need it).
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <mutex>
#include <optional>

namespace central {

class Clock {
public:
    enum class Mode { Running, Frozen };

    // The current time, local, to the millisecond. Thread-safe.
    QDateTime now() const;
    // From now on the clock reads start, then moves on with the machine's monotonic time (Running) or
    // stays at start (Frozen). An invalid start goes back to the machine's time.
    void set(const QDateTime& start, Mode mode = Mode::Running);

    // "yyyy-mm-dd hh:mm:ss" as the command line gives it; nullopt for anything else.
    static std::optional<QDateTime> parse(const QString& text);
    // The form dates are stored and compared in: 'YYYY-MM-DD HH:MM:SS'.
    static QString text(const QDateTime& t);

private:
    QDateTime machineNow() const;  // under mutex_

    mutable std::mutex mutex_;
    QDateTime start_;  // invalid: the machine's time
    QDateTime fixedStart_;  // start_ at its fixed UTC offset: adding to it needs no time-zone look-up
    QElapsedTimer since_;
    Mode mode_ = Mode::Running;
    // The machine's UTC offset, looked up again once a second: a local-time look-up stats the zone file.
    mutable bool offsetKnown_ = false;
    mutable qint64 offsetCheckedAt_ = 0;
    mutable int offset_ = 0;
};

}  // namespace central
