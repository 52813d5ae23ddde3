// The login's line test: 64 echoes to the host of each server line, the average round trip of each and
// the advice which line to choose. The echoes come from an echo source, so the rules run without a network.
#pragma once

#include <QString>
#include <functional>
#include <optional>

struct LineEcho {
    bool replied = false;  // false for a time-out
    QString from;          // address the reply came from
    int rttMs = 0;
};

// Sends one echo request to an address and waits for its reply or its time-out.
using EchoSource = std::function<LineEcho(const QString& address)>;

// ICMP echo through platform/net (throws net::IcmpError when this user may not send any).
EchoSource IcmpEchoSource();

struct LineVerdict {
    int telecomMs = 0;  // averages, truncated to whole milliseconds
    int mobileMs = 0;
    bool preferMobile = false;  // a tie recommends telecom
    QString text;               // the information box's text
};

class TLineTest {
public:
    static constexpr int kEchoes = 64;
    enum class Line { Telecom, Mobile };

    // Zeroes the counters, then sends 64 echoes to each host's address, telecom first. A host setting's
    // own ":port" is dropped. A reply counts for the line under test when it comes from that line's address,
    // so stray replies and time-outs count nowhere, and two lines on one address each get their own echoes.
    void Run(const QString& telecomHost, const QString& mobileHost, const EchoSource& source);

    void Reset();
    // One echo's outcome for a line (the ICMP client's reply event).
    void Reply(Line line, const QString& lineAddress, const LineEcho& echo);

    // The verdict once both lines have 64 replies; nothing while either has fewer.
    std::optional<LineVerdict> Verdict() const;

    int TelecomTotal = 0, TelecomCount = 0;
    int MobileTotal = 0, MobileCount = 0;
};

// "127.0.0.1:18899" -> "127.0.0.1"; a name without a port is kept.
QString HostWithoutPort(const QString& host);
