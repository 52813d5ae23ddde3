// Reads the file-version stamp out of a program file.
#include "platform/os/FileVersion.h"

#include <QByteArray>
#include <QFile>

namespace os {

namespace {

const QString kNoVersion = QStringLiteral("0.0.0.0");
constexpr qsizetype kMaxVersionLength = 32;

// Built from two halves so this reader never carries the whole marker itself; a stamp must also carry a
// non-empty version of digits and dots ended by NUL, so a bare marker anywhere in a file is passed over.
QByteArray marker() { return QByteArray("\x01" "VAMORU-FILE") + QByteArray("-VERSION:"); }

bool isVersionChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

}  // namespace

QString FindVersionStamp(QByteArrayView bytes) {
    const QByteArray m = marker();
    for (qsizetype at = bytes.indexOf(m); at >= 0; at = bytes.indexOf(m, at + 1)) {
        const qsizetype begin = at + m.size();
        qsizetype end = begin;
        while (end < bytes.size() && end - begin <= kMaxVersionLength && isVersionChar(bytes[end]))
            ++end;
        if (end > begin && end < bytes.size() && end - begin <= kMaxVersionLength && bytes[end] == '\0')
            return QString::fromLatin1(bytes.sliced(begin, end - begin));
    }
    return kNoVersion;
}

QString GetFileVersion(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return kNoVersion;
    const qint64 size = f.size();
    if (size <= 0)
        return kNoVersion;
    if (const uchar* p = f.map(0, size))
        return FindVersionStamp(QByteArrayView(reinterpret_cast<const char*>(p), size));
    return FindVersionStamp(f.readAll());
}

}  // namespace os
