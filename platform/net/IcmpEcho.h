// ICMP echo ("ping") of one IPv4 host at a time, for the login's line test. Uses an unprivileged ICMP
// datagram socket where the system allows them (net.ipv4.ping_group_range), else a raw socket (root or
// CAP_NET_RAW); when neither can be opened the constructor says so.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace net {

class IcmpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EchoResult {
    bool replied = false;  // false: no matching reply within the time-out
    QString from;          // the replying address, dotted
    int rttMs = 0;         // round trip in whole milliseconds
};

class IcmpEcho {
public:
    // Throws IcmpError when this user may open no ICMP socket at all.
    IcmpEcho();
    ~IcmpEcho();
    IcmpEcho(const IcmpEcho&) = delete;
    IcmpEcho& operator=(const IcmpEcho&) = delete;

    // True for a raw socket, false for the unprivileged datagram kind.
    bool raw() const { return raw_; }

    // One echo request to `to` (an IPv4 address or a host name), waiting up to timeoutMs for its reply;
    // replies to other requests are skipped. Throws IcmpError for a host without an IPv4 address or a send
    // that fails.
    EchoResult ping(const QString& to, int timeoutMs = 1000);

    // The first IPv4 address of a host name or address text, dotted; empty when there is none.
    static QString resolveIPv4(const QString& host);

private:
    int fd_ = -1;
    bool raw_ = false;
    uint16_t id_ = 0;
    uint16_t seq_ = 0;
};

}  // namespace net
