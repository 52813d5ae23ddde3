// GBK conversion through glibc's iconv (CP936 is Windows' GBK, with the euro sign at 0x80).
#include "platform/text/Gbk.h"

#include <iconv.h>

#include <cerrno>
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

int gbkLength(QStringView s) {
    int n = 0;
    for (QChar ch : s) {
        if (ch.isLowSurrogate()) continue;
        n += ch.unicode() < 0x80 ? 1 : 2;
    }
    return n;
}

}  // namespace text
