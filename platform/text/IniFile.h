// Ini files in GBK (config.ini, version.ini): read and change single keys while every other line of the
// file (other sections and keys, comments, blank lines, their order and line endings) stays as it was.
//
// Names follow the Windows profile functions: section and key names are compared ignoring case and
// surrounding blanks; a value is read with its surrounding blanks and tabs trimmed and one pair of
// enclosing quotes (" or ') removed; the first of duplicate sections or keys wins. A line whose first
// non-blank character is ';' or '#' is a comment and never a key; a line without '=' is kept but is no key.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace text {

class IniFile {
public:
    IniFile() = default;

    // Parses GBK bytes. Bytes that are not GBK throw text::EncodingError.
    static IniFile fromBytes(QByteArrayView gbk);

    // Replaces the contents by the file's. False when the file cannot be read or is not GBK; the object is
    // then empty, so a later setValue + save creates the file (a missing file reads as defaults).
    bool load(const QString& path);
    // Writes through a temporary file renamed over the target, so a crash never leaves half a file.
    // False when the file cannot be written or a text cannot be held by GBK (the target is then untouched).
    bool save(const QString& path) const;
    // The file's bytes; throws text::EncodingError when a text cannot be held by GBK.
    QByteArray toBytes() const;

    QString value(QStringView section, QStringView key, const QString& def = {}) const;
    // Replaces the key's value in place, or adds the key after the section's last key, or adds the section
    // at the end of the file. A line break in section, key or value throws std::invalid_argument, since
    // it would split the line.
    void setValue(QStringView section, QStringView key, const QString& v);
    bool contains(QStringView section, QStringView key) const;
    QStringList sections() const;              // in file order, first spelling of each
    QStringList keys(QStringView section) const;  // in file order
    void removeKey(QStringView section, QStringView key);

private:
    struct Line {
        QString text;  // without its line ending
        QString ending;  // "\r\n", "\n", "\r" or "" (last line without one)
    };
    std::vector<Line> lines_;
    QString newline_ = QStringLiteral("\r\n");

    int sectionLine(QStringView section) const;      // index of the header, -1 when absent
    int keyLine(QStringView section, QStringView key) const;
    int sectionEnd(int header) const;                // index of the next header or lines_.size()
};

}  // namespace text
