/*
 * Runs the login's line test. Run strips each host's port, resolves it, and passes every echo
 * outcome to Reply. Reply adds the round trip of a matching reply to that line's total and count.
 * Verdict averages both lines once each is complete. IcmpEchoSource wraps the platform's ICMP
 * client as an echo source.
 */
#include "app/login/uLineTest.h"

#include "platform/net/IcmpEcho.h"

#include <memory>

EchoSource IcmpEchoSource()
{
    // Shared, so every copy of the returned function uses one ICMP client and keeps it alive.
    auto icmp = std::make_shared<net::IcmpEcho>();
    return [icmp](const QString& address) {
        const net::EchoResult r = icmp->ping(address);
        return LineEcho{r.replied, r.from, r.rttMs};
    };
}

QString HostWithoutPort(const QString& host)
{
    const QString h = host.trimmed();
    // Example: "h:18899" has its first and last colon at 1, so "h" comes back; "::1" has them at 0
    // and 2 and stays whole, as does ":80", whose colon at 0 fails colon > 0.
    const qsizetype colon = h.lastIndexOf(u':');
    // Only a single colon is a port; more would be an IPv6 text.
    if (colon > 0 && h.indexOf(u':') == colon)
        return h.left(colon);
    return h;
}

void TLineTest::Reset()
{
    TelecomTotal = TelecomCount = MobileTotal = MobileCount = 0;
}

void TLineTest::Reply(Line line, const QString& lineAddress, const LineEcho& echo)
{
    if (!echo.replied || echo.from != lineAddress)
        return;
    if (line == Line::Telecom) {
        TelecomTotal += echo.rttMs;
        ++TelecomCount;
    } else {
        MobileTotal += echo.rttMs;
        ++MobileCount;
    }
}

void TLineTest::Run(const QString& telecomHost, const QString& mobileHost, const EchoSource& source)
{
    Reset();
    const struct {
        Line line;
        QString host;
    } lines[] = {{Line::Telecom, HostWithoutPort(telecomHost)}, {Line::Mobile, HostWithoutPort(mobileHost)}};
    for (const auto& l : lines) {
        // When resolution gives an empty address, the echoes go to the host text instead.
        const QString address = net::IcmpEcho::resolveIPv4(l.host);
        for (int i = 0; i < kEchoes; ++i)
            Reply(l.line, address, source(address.isEmpty() ? l.host : address));
    }
}

std::optional<LineVerdict> TLineTest::Verdict() const
{
    // This also keeps the divisions below from meeting a zero count.
    if (TelecomCount < kEchoes || MobileCount < kEchoes)
        return std::nullopt;
    LineVerdict v;
    // Integer division truncates: a total of 3230 over 64 replies gives 50.
    v.telecomMs = TelecomTotal / TelecomCount;
    v.mobileMs = MobileTotal / MobileCount;
    v.preferMobile = v.mobileMs < v.telecomMs;
    // Carriage returns separate the lines, with an empty line before the advice.
    v.text = QStringLiteral("电信线路ping响应时间:") + QString::number(v.telecomMs) + QStringLiteral("ms") + u'\r'
        + QStringLiteral("移动线路ping响应时间:") + QString::number(v.mobileMs) + QStringLiteral("ms") + u'\r' + u'\r'
        + (v.preferMobile ? QStringLiteral("建议选择移动线路") : QStringLiteral("建议选择电信线路"));
    return v;
}
