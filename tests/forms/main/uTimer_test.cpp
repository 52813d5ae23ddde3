// The main window's timers on the manual clock: when they fire, and what restarts their count.
#include "forms/main/uTimer.h"

#include <gtest/gtest.h>

TEST(MainTimers, FireOnTheManualClockInTimeOrder)
{
    ManualClock clock;
    std::vector<std::pair<char, qint64>> fired;
    TTimer a, b;
    a.SetInterval(300);
    b.SetInterval(500);
    a.OnTimer = [&] { fired.push_back({'a', clock.Now()}); };
    b.OnTimer = [&] { fired.push_back({'b', clock.Now()}); };
    a.SetEnabled(true);
    b.SetEnabled(true);
    clock.Advance(1000);  // several ticks of one advance, each at its own time
    EXPECT_EQ(fired, (std::vector<std::pair<char, qint64>>{{'a', 300}, {'b', 500}, {'a', 600}, {'a', 900}, {'b', 1000}}));
}

TEST(MainTimers, WhatRestartsTheCount)
{
    ManualClock clock;
    int ticks = 0;
    TTimer t;
    t.OnTimer = [&] { ++ticks; };
    t.SetInterval(1000);
    t.SetEnabled(true);
    clock.Advance(600);
    t.SetEnabled(true);  // already enabled: the count goes on
    t.SetInterval(1000);  // unchanged: the count goes on
    clock.Advance(400);
    EXPECT_EQ(ticks, 1);
    clock.Advance(600);
    t.SetInterval(2000);  // a new interval counts from now
    clock.Advance(1999);
    EXPECT_EQ(ticks, 1);
    clock.Advance(1);
    EXPECT_EQ(ticks, 2);
    t.OnTimer = [&] {
        ++ticks;
        t.SetEnabled(false);  // a one-shot disables itself
    };
    clock.Advance(10000);
    EXPECT_EQ(ticks, 3);
    t.SetEnabled(true);  // re-enabled: a full interval from now
    clock.Advance(1999);
    EXPECT_EQ(ticks, 3);
    clock.Advance(1);
    EXPECT_EQ(ticks, 4);
}
