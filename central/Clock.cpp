// The server's clock. The only place in centrald that reads the machine's time.
#include "central/Clock.h"

namespace central {

// Every request and statement reads the clock. A local QDateTime re-reads the time zone each time it is
// made (a stat of the zone file), so the time is made at the machine's UTC offset, itself checked once a
// second: the same wall-clock date and time, and the same instant.
QDateTime Clock::machineNow() const {
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    if (!offsetKnown_ || ms < offsetCheckedAt_ || ms - offsetCheckedAt_ >= 1000) {
        offset_ = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
        offsetCheckedAt_ = ms;
        offsetKnown_ = true;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset_);
}

QDateTime Clock::now() const {
    std::lock_guard lock(mutex_);
    if (!start_.isValid()) return machineNow();
    return mode_ == Mode::Frozen ? start_ : fixedStart_.addMSecs(since_.elapsed());
}

void Clock::set(const QDateTime& start, Mode mode) {
    std::lock_guard lock(mutex_);
    start_ = start;
    fixedStart_ = start.isValid() ? start.toOffsetFromUtc(start.offsetFromUtc()) : QDateTime();
    mode_ = mode;
    since_.start();
}

std::optional<QDateTime> Clock::parse(const QString& text) {
    const QDateTime t = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid()) return std::nullopt;
    return t;
}

// Written digit by digit: every request of the order database formats a time, and the locale-aware
// formatter costs more than the statement that uses it. Years beyond four digits go through Qt.
QString Clock::text(const QDateTime& t) {
    if (!t.isValid()) return {};
    const QDate d = t.date();
    const QTime tm = t.time();
    if (d.year() < 0 || d.year() > 9999) return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QString out(19, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    auto put = [&p](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10) p[i] = char16_t(u'0' + value % 10);
        p += digits;
    };
    put(d.year(), 4);
    *p++ = u'-';
    put(d.month(), 2);
    *p++ = u'-';
    put(d.day(), 2);
    *p++ = u' ';
    put(tm.hour(), 2);
    *p++ = u':';
    put(tm.minute(), 2);
    *p++ = u':';
    put(tm.second(), 2);
    return out;
}

}  // namespace central
