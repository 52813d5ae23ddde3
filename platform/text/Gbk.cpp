// GBK conversion through glibc's iconv (CP936 is Windows' GBK, with the euro sign at 0x80).
#include "platform/text/Gbk.h"

#include <iconv.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <vector>

namespace text {
namespace {

bool isAscii(QByteArrayView b) {
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// iconv descriptors are not thread-safe; one per direction per thread.
struct Converter {
    iconv_t cd;
    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Converter() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
};

Converter& decoder() {
    thread_local Converter c("UTF-16LE", "CP936");
    return c;
}
Converter& encoder() {
    thread_local Converter c("CP936", "UTF-16LE");
    return c;
}

std::optional<QByteArray> iconvToGbk(QStringView s) {
    auto& c = encoder();
    if (c.cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    QByteArray out(s.size() * 2 + 4, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(s.data()));
    size_t inLeft = static_cast<size_t>(s.size()) * 2;
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    if (iconv(c.cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
    if (iconv(c.cd, nullptr, nullptr, &dst, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
    out.truncate(static_cast<qsizetype>(static_cast<size_t>(out.size()) - outLeft));
    return out;
}

// The CP936 bytes of every character of the basic plane, a page of 256 at a time, filled from iconv when
// a character of the page is first met: one look-up per character instead of iconv's call chain per text.
// An entry is 0 where GBK has no character, a byte below 0x100, or lead << 8 | trail.
class EncodeTable {
public:
    const uint16_t* page(unsigned high) {
        const uint16_t* p = pages_[high].load(std::memory_order_acquire);
        if (p) return p;
        auto* fresh = new uint16_t[256];
        fill(high, fresh);
        if (pages_[high].compare_exchange_strong(p, fresh, std::memory_order_acq_rel)) return fresh;
        delete[] fresh;  // another thread filled it first
        return p;
    }

private:
    static void fill(unsigned high, uint16_t* out) {
        for (unsigned low = 0; low < 256; ++low) {
            const char16_t ch = char16_t(high << 8 | low);
            out[low] = 0;
            if (QChar::isSurrogate(ch)) continue;
            const std::optional<QByteArray> g = iconvToGbk(QStringView(&ch, 1));
            if (!g || g->isEmpty() || g->size() > 2) continue;
            const auto byte = [&](qsizetype i) { return uint16_t(uint8_t(g->at(i))); };
            out[low] = g->size() == 1 ? byte(0) : uint16_t(byte(0) << 8 | byte(1));
        }
    }
    std::atomic<const uint16_t*> pages_[256] = {};
};

EncodeTable& encodeTable() {
    static EncodeTable* table = new EncodeTable;  // never freed: other threads may still convert at exit
    return *table;
}

// Writes the GBK bytes of a non-ASCII character of the basic plane at dst; false when GBK lacks it.
bool putGbk(EncodeTable& table, char16_t u, char*& dst) {
    const uint16_t g = table.page(u >> 8)[u & 0xFF];
    if (g == 0) return false;
    if (g >= 0x100) *dst++ = char(g >> 8);
    *dst++ = char(g & 0xFF);
    return true;
}

}  // namespace

std::optional<QString> tryFromGbk(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes.data(), bytes.size());
    auto& c = decoder();
    if (c.cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
    QString out(bytes.size(), Qt::Uninitialized);  // GBK never yields more UTF-16 units than bytes
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* dst = reinterpret_cast<char*>(out.data());
    size_t outLeft = static_cast<size_t>(out.size()) * 2;
    if (iconv(c.cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
    if (iconv(c.cd, nullptr, nullptr, &dst, &outLeft) == static_cast<size_t>(-1)) return std::nullopt;
    out.truncate(static_cast<qsizetype>((static_cast<size_t>(out.size()) * 2 - outLeft) / 2));
    return out;
}

std::optional<QByteArray> tryToGbk(QStringView s) {
    bool ascii = true;
    for (QChar ch : s)
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return s.toLatin1();
    EncodeTable& table = encodeTable();
    QByteArray out(s.size() * 2, Qt::Uninitialized);
    char* dst = out.data();
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            *dst++ = char(u);
            continue;
        }
        // A surrogate or a character GBK lacks: iconv gives the verdict.
        if (!putGbk(table, u, dst)) return iconvToGbk(s);
    }
    out.truncate(dst - out.data());
    return out;
}

QString fromGbk(QByteArrayView bytes) {
    auto r = tryFromGbk(bytes);
    if (!r) throw EncodingError("text is not valid GBK");
    return *r;
}

QByteArray toGbk(QStringView s) {
    auto r = tryToGbk(s);
    if (!r) throw EncodingError("text holds a character that GBK cannot represent");
    return *r;
}

// Characters of one to three UTF-8 bytes go through the table; anything else (four-byte characters,
// malformed or overlong bytes, surrogates, the byte-order mark, a character GBK lacks) takes the QString
// road, which gives the verdict.
void utf8ToGbk(QByteArrayView utf8, QByteArray& out) {
    const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto* end = p + utf8.size();
    out.resize(utf8.size());  // a character of the basic plane never takes more GBK bytes than UTF-8 ones
    char* dst = out.data();
    EncodeTable& table = encodeTable();
    auto cont = [](uint8_t b) { return (b & 0xC0) == 0x80; };
    while (p < end) {
        const uint8_t b = *p;
        if (b < 0x80) {
            *dst++ = char(b);
            ++p;
            continue;
        }
        char16_t u = 0;
        if (b >= 0xC2 && b < 0xE0 && end - p >= 2 && cont(p[1])) {
            u = char16_t((b & 0x1F) << 6 | (p[1] & 0x3F));
            p += 2;
        } else if (b >= 0xE0 && b < 0xF0 && end - p >= 3 && cont(p[1]) && cont(p[2])) {
            u = char16_t((b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
            p += 3;
            if (u < 0x800 || QChar::isSurrogate(u) || u == 0xFEFF) u = 0;
        }
        if (!u || !putGbk(table, u, dst)) {
            out = toGbk(QString::fromUtf8(utf8));
            return;
        }
    }
    out.truncate(dst - out.data());
}

int gbkLength(QStringView s) {
    int n = 0;
    for (QChar ch : s) {
        if (ch.isLowSurrogate()) continue;
        n += ch.unicode() < 0x80 ? 1 : 2;
    }
    return n;
}

}  // namespace text
