// File versions: the stamp embedded in a program file at build time, read back from the file on disk.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace os {

// The version stamped into the file (see platform/os/VersionStamp.h), e.g. "1.0.0.1"; "0.0.0.0" when the
// file has no stamp or cannot be read.
QString GetFileVersion(const QString& path);

// The same search over bytes already in memory; "0.0.0.0" when there is no stamp.
QString FindVersionStamp(QByteArrayView bytes);

// Versions are compared as texts, character for character: "2.0.0.073" and "2.0.0.73" differ.
inline bool SameVersion(const QString& a, const QString& b) { return a == b; }

}  // namespace os
