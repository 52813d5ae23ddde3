/*
 * Provides the main window's timers: each TTimer drives a QTimer, unless a ManualClock existed
 * when it was built. In that case it registers with that clock and keeps an absolute due time
 * instead. Advance fires registered timers in due order. The clock's destructor detaches its
 * timers, so destroying them later leaves the clock untouched.
 */
#include "forms/main/uTimer.h"

#include <algorithm>

namespace {
ManualClock* g_clock = nullptr;
}

TTimer::TTimer(QObject* parent) : QObject(parent), clock_(g_clock)
{
    if (clock_)
        clock_->timers_.push_back(this);
    connect(&timer_, &QTimer::timeout, this, &TTimer::fire);
}

TTimer::~TTimer()
{
    if (clock_)
        std::erase(clock_->timers_, this);
}

void TTimer::SetInterval(int ms)
{
    // Equal values return early, so the running count is not reset.
    if (ms == interval_)
        return;
    interval_ = ms;
    restart();
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void TTimer::restart()
{
    timer_.stop();
    if (!enabled_ || interval_ <= 0)
        return;
    // Under a ManualClock the QTimer never starts; only Advance fires the timer.
    if (clock_)
        due_ = clock_->now_ + interval_;
    else
        timer_.start(interval_);
}

void TTimer::fire()
{
    if (enabled_ && OnTimer)
        OnTimer();
}

ManualClock::ManualClock()
{
    g_clock = this;
}

ManualClock::~ManualClock()
{
    for (TTimer* t : timers_)
        t->clock_ = nullptr;
    if (g_clock == this)
        g_clock = nullptr;
}

ManualClock* ManualClock::Current()
{
    return g_clock;
}

void ManualClock::Advance(qint64 ms)
{
    const qint64 until = now_ + ms;
    for (;;) {
        TTimer* next = nullptr;
        for (TTimer* t : timers_)
            if (t->enabled_ && t->interval_ > 0 && t->due_ <= until && (!next || t->due_ < next->due_))
                next = t;
        if (!next)
            break;
        now_ = next->due_;
        next->due_ += next->interval_;
        next->fire();  // may disable, re-time or delete timers
    }
    now_ = until;
}
