/*
 * Sends one ICMP echo request to an IPv4 host and waits for the matching reply, reporting the
 * replying address and the round-trip time. The constructor opens an ICMP datagram socket and
 * falls back to a raw one. raw_ records which kind it got, and ping uses it to decide whether to
 * strip an IP header and filter replies by identifier and source. id_ is fixed per object, and
 * seq_ grows with each ping, so every call waits only for its own sequence number. resolveIPv4
 * turns a name into dotted text, which ping parses back into a socket address.
 */
#include "platform/net/IcmpEcho.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace net {

namespace {

constexpr size_t kPayload = 32;

// The Internet checksum: bytes are added as big-endian 16-bit words into a 32-bit sum, with an odd
// last byte padded by a zero low byte. Carries are folded back in and the ones' complement is
// returned. Example: the words 0x0800 and 0x0001 sum to 0x0801, so the result is 0xF7FE.
uint16_t checksum(const uint8_t* data, size_t len)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < len; i += 2)
        sum += uint32_t(data[i] << 8 | data[i + 1]);
    if (len & 1)
        sum += uint32_t(data[len - 1] << 8);
    // Folding adds the carry back into the low 16 bits; for example, 0x1FFFE becomes 0xFFFE + 1 =
    // 0xFFFF.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return uint16_t(~sum);
}

// Reads errno, so it must be called directly after the failing call, before anything else can
// change errno.
std::string systemText(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

IcmpEcho::IcmpEcho()
{
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd_ < 0) {
        // Saved because the second socket call overwrites errno, and the message reports the
        // reason for both failures.
        const int dgramErrno = errno;
        fd_ = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        if (fd_ < 0)
            throw IcmpError(std::string("ICMP echo is not permitted for this user: no ICMP datagram socket (")
                            + std::strerror(dgramErrno)
                            + "; see net.ipv4.ping_group_range) and no raw socket (" + std::strerror(errno)
                            + "; needs CAP_NET_RAW)");
        raw_ = true;
    }
    // Only the low 16 bits of the process id fit. On a raw socket, this value, together with the
    // sequence number and the source address, separates our replies from other pingers' replies.
    id_ = uint16_t(::getpid());
}

IcmpEcho::~IcmpEcho()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString IcmpEcho::resolveIPv4(const QString& host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* list = nullptr;
    // A resolution failure or an empty result gives an empty string; only the first IPv4 entry is
    // used.
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &list) != 0 || !list)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr, text, sizeof text);
    ::freeaddrinfo(list);
    return QString::fromLatin1(text);
}

EchoResult IcmpEcho::ping(const QString& to, int timeoutMs)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    const QString address = resolveIPv4(to);
    if (address.isEmpty() || ::inet_pton(AF_INET, address.toLatin1().constData(), &addr.sin_addr) != 1)
        throw IcmpError("ICMP echo: no IPv4 address for " + to.toStdString());

    // Pre-increment makes the first sequence number 1, and the uint16_t wraps from 65535 to 0.
    // Each call gets a new number, so a late reply to an earlier call is skipped.
    const uint16_t seq = ++seq_;
    // An 8-byte ICMP header followed by 32 payload bytes. The code byte and both checksum bytes
    // stay zero, as the checksum computation requires.
    uint8_t packet[8 + kPayload] = {};
    packet[0] = ICMP_ECHO;
    packet[4] = uint8_t(id_ >> 8);
    packet[5] = uint8_t(id_);
    packet[6] = uint8_t(seq >> 8);
    packet[7] = uint8_t(seq);
    // The payload repeats the 23 letters 'a' through 'w' (i % 23).
    for (size_t i = 0; i < kPayload; ++i)
        packet[8 + i] = uint8_t('a' + i % 23);
    // Computed only after the header and payload are final, while the checksum field is still
    // zero; any byte changed afterwards would invalidate it.
    const uint16_t sum = checksum(packet, sizeof packet);
    packet[2] = uint8_t(sum >> 8);
    packet[3] = uint8_t(sum);

    using Clock = std::chrono::steady_clock;
    // Timing starts before sendto, so the round trip includes the send call itself.
    const auto sent = Clock::now();
    if (::sendto(fd_, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) < 0)
        throw IcmpError(systemText("ICMP echo: send failed"));

    // The deadline is fixed from the send time, so skipped packets never extend the total wait.
    const auto deadline = sent + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The remaining time is recomputed on every pass. Once it reaches zero, a default
        // EchoResult (replied false) is returned.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {};
        pollfd p{fd_, POLLIN, 0};
        const int n = ::poll(&p, 1, int(left));
        // A signal interrupting poll retries with the recomputed remaining time. Any other poll
        // error, like a timeout, ends the call with no reply.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};

        uint8_t buf[1500];
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t got = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        // A failed receive is not fatal; the loop goes back to checking the deadline.
        if (got < 0)
            continue;
        const uint8_t* icmp = buf;
        size_t len = size_t(got);
        if (raw_) {
            // A raw socket sees every ICMP packet with its IP header; only our own replies count.
            if (len < 20)
                continue;
            // The IP header length is the low nibble of the first byte, counted in 32-bit words;
            // 0x45 gives 20 bytes. At least 8 ICMP bytes must follow it.
            const size_t ihl = size_t(buf[0] & 0x0f) * 4;
            if (ihl < 20 || len < ihl + 8)
                continue;
            icmp += ihl;
            len -= ihl;
        }
        // Echo requests, error messages and every other ICMP type are ignored.
        if (len < 8 || icmp[0] != ICMP_ECHOREPLY)
            continue;
        const uint16_t rid = uint16_t(icmp[4] << 8 | icmp[5]);
        const uint16_t rseq = uint16_t(icmp[6] << 8 | icmp[7]);
        // The kernel puts its own identifier into datagram echoes and hands the socket only its replies.
        if (rseq != seq || (raw_ && (rid != id_ || from.sin_addr.s_addr != addr.sin_addr.s_addr)))
            continue;
        EchoResult r;
        r.replied = true;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        r.from = QString::fromLatin1(text);
        // Truncated to whole milliseconds, so a reply faster than 1 ms reports 0.
        r.rttMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count());
        return r;
    }
}

}  // namespace net
