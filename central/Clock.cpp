// The server's clock. The only place in centrald that reads the machine's time.
#include "central/Clock.h"

namespace central {

QDateTime Clock::now() const {
    std::lock_guard lock(mutex_);
    if (!start_.isValid()) return QDateTime::currentDateTime();
    return mode_ == Mode::Frozen ? start_ : start_.addMSecs(since_.elapsed());
}

void Clock::set(const QDateTime& start, Mode mode) {
    std::lock_guard lock(mutex_);
    start_ = start;
    mode_ = mode;
    since_.start();
}

std::optional<QDateTime> Clock::parse(const QString& text) {
    const QDateTime t = QDateTime::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid()) return std::nullopt;
    return t;
}

QString Clock::text(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace central
