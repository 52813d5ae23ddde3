// The main window's timers, in the VCL timer's shape (Interval, Enabled, OnTimer). They run on QTimer; while
// a ManualClock exists (tests), timers created meanwhile run on that clock instead and fire only when it is
// advanced, so a test can step through minutes of a session at once.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class ManualClock;

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);
    ~TTimer() override;

    int Interval() const { return interval_; }
    // A change restarts the count of an enabled timer.
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    // Enabling starts the count from zero; setting the state it already has changes nothing.
    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    friend class ManualClock;
    void restart();
    void fire();

    QTimer timer_;
    ManualClock* clock_;
    qint64 due_ = 0;
    int interval_ = 1000;
    bool enabled_ = false;
};

class ManualClock {
public:
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Moves the time on by ms, firing every due tick in time order (a timer that is due several times
    // fires several times).
    void Advance(qint64 ms);
    qint64 Now() const { return now_; }

    static ManualClock* Current();

private:
    friend class TTimer;
    std::vector<TTimer*> timers_;
    qint64 now_ = 0;
};
