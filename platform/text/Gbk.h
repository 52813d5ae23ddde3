// GBK (Windows code page 936) <-> QString: the only place where program text meets wire and file bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <stdexcept>

namespace text {

// Thrown by the checked conversions; what() names the offset of the first bad byte or character.
class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes GBK bytes. A byte sequence that GBK cannot map gives nullopt, never a silent '?'.
std::optional<QString> tryFromGbk(QByteArrayView bytes);
// Encodes to GBK. A character that GBK cannot hold gives nullopt.
std::optional<QByteArray> tryToGbk(QStringView s);

// Throwing forms of the above.
QString fromGbk(QByteArrayView bytes);
QByteArray toGbk(QStringView s);

// UTF-8 bytes (as the stand-in server's SQLite holds texts) encoded to GBK into `out`, whose room is
// reused; the same bytes and the same refusals as toGbk(QString::fromUtf8(utf8)).
void utf8ToGbk(QByteArrayView utf8, QByteArray& out);

// Number of GBK bytes the text takes (a Chinese character counts two); characters GBK cannot hold count two.
int gbkLength(QStringView s);

}  // namespace text
