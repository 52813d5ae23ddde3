// Ini files in GBK, kept line by line so that writing one key leaves the rest of the file untouched.
#include "platform/text/IniFile.h"

#include "platform/text/Gbk.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace text {
namespace {

// Blanks around either name are ignored and case does not matter, so " Port " matches "port".
bool sameName(QStringView a, QStringView b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// "[name]" with blanks allowed around and inside the brackets.
bool parseHeader(QStringView line, QStringView* name) {
    // Text after the first ']' is ignored ("[Db] x" names "Db"); a header with no ']' takes the
    // rest of the line, so "[ Db " names "Db".
    const QStringView t = line.trimmed();
    if (!t.startsWith(u'[')) return false;
    const qsizetype close = t.indexOf(u']');
    *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

// "key=value"; comments and lines without '=' or without a key name are no keys.
bool parseKey(QStringView line, QStringView* key) {
    const QStringView t = line.trimmed();
    // Comment and header lines are turned away before '=' is looked for, so ";a=b" is no key.
    if (t.isEmpty() || t.front() == u';' || t.front() == u'#' || t.front() == u'[') return false;
    const qsizetype pos = line.indexOf(u'=');
    if (pos < 0) return false;
    *key = line.left(pos).trimmed();
    // A line such as "=x" has an empty key name and counts as no key.
    return !key->isEmpty();
}

QString profileValue(QStringView raw) {
    QStringView v = raw.trimmed();
    // One pair of matching quotes is taken off: "\"a b\"" gives "a b", while a value opened with
    // one kind of quote and closed with the other stays as it is.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

void refuseLineBreak(QStringView s) {
    // A line break in a section, key or value would split the line, and the next load would read
    // it back as different lines.
    if (s.contains(u'\n') || s.contains(u'\r'))
        throw std::invalid_argument("ini text must not contain a line break");
}

}  // namespace

IniFile IniFile::fromBytes(QByteArrayView gbk) {
    const QString all = fromGbk(gbk);
    IniFile ini;
    qsizetype start = 0;
    const qsizetype n = all.size();
    // Each line keeps its own ending ("\n", "\r" or "\r\n"), so toBytes writes back the same bytes
    // it read: "a\r\nb" gives {"a","\r\n"} and {"b",""}.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all.at(i);
        if (c != u'\n' && c != u'\r') continue;
        const bool crlf = c == u'\r' && i + 1 < n && all.at(i + 1) == u'\n';
        ini.lines_.push_back({all.mid(start, i - start), crlf ? QStringLiteral("\r\n") : QString(c)});
        if (crlf) ++i;
        start = i + 1;
    }
    if (start < n) ini.lines_.push_back({all.mid(start), QString()});
    // Lines that setValue adds end like the file's first line.
    if (!ini.lines_.empty() && !ini.lines_.front().ending.isEmpty()) ini.newline_ = ini.lines_.front().ending;
    return ini;
}

bool IniFile::load(const QString& path) {
    *this = IniFile();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    try {
        *this = fromBytes(bytes);
    } catch (const EncodingError&) {
        return false;
    }
    return true;
}

bool IniFile::save(const QString& path) const {
    QByteArray bytes;
    try {
        bytes = toBytes();
    } catch (const EncodingError&) {
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        // The save file only replaces the target on commit; a short write is cancelled and the old
        // file stays.
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QByteArray IniFile::toBytes() const {
    QString all;
    for (const Line& l : lines_) {
        all += l.text;
        all += l.ending;
    }
    return toGbk(all);
}

int IniFile::sectionLine(QStringView section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        QStringView name;
        // Only the first header with the name counts, so a later section with the same name is
        // never read by the lookups.
        if (parseHeader(lines_[i].text, &name) && sameName(name, section)) return static_cast<int>(i);
    }
    return -1;
}

int IniFile::sectionEnd(int header) const {
    // A section runs up to the next header of any name, or to the end of the file.
    for (size_t i = static_cast<size_t>(header) + 1; i < lines_.size(); ++i) {
        QStringView name;
        if (parseHeader(lines_[i].text, &name)) return static_cast<int>(i);
    }
    return static_cast<int>(lines_.size());
}

int IniFile::keyLine(QStringView section, QStringView key) const {
    const int header = sectionLine(section);
    if (header < 0) return -1;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        QStringView k;
        if (parseKey(lines_[static_cast<size_t>(i)].text, &k) && sameName(k, key)) return i;
    }
    return -1;
}

QString IniFile::value(QStringView section, QStringView key, const QString& def) const {
    const int i = keyLine(section, key);
    if (i < 0) return def;
    const QString& t = lines_[static_cast<size_t>(i)].text;
    // Only the first '=' splits the line: "a = b=c" gives "b=c".
    return profileValue(QStringView(t).mid(t.indexOf(u'=') + 1));
}

bool IniFile::contains(QStringView section, QStringView key) const { return keyLine(section, key) >= 0; }

void IniFile::setValue(QStringView section, QStringView key, const QString& v) {
    refuseLineBreak(section);
    refuseLineBreak(key);
    refuseLineBreak(v);
    const int existing = keyLine(section, key);
    if (existing >= 0) {
        // Keep the key's spelling and the blanks around '=' as the file had them.
        QString& t = lines_[static_cast<size_t>(existing)].text;
        qsizetype start = t.indexOf(u'=') + 1;
        while (start < t.size() && (t.at(start) == u' ' || t.at(start) == u'\t')) ++start;
        t = t.left(start) + v;
        return;
    }
    const Line keyText{key.trimmed().toString() + u'=' + v, newline_};
    const int header = sectionLine(section);
    if (header < 0) {
        // A last line without an ending gets one, so the new header starts on its own line.
        if (!lines_.empty() && lines_.back().ending.isEmpty()) lines_.back().ending = newline_;
        lines_.push_back({u'[' + section.trimmed().toString() + u']', newline_});
        lines_.push_back(keyText);
        return;
    }
    // After the section's last key, so comments and blank lines before the next section stay there.
    int after = header;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        QStringView k;
        if (parseKey(lines_[static_cast<size_t>(i)].text, &k)) after = i;
    }
    Line& prev = lines_[static_cast<size_t>(after)];
    if (prev.ending.isEmpty()) prev.ending = newline_;
    lines_.insert(lines_.begin() + after + 1, keyText);
}

QStringList IniFile::sections() const {
    QStringList out;
    for (const Line& l : lines_) {
        QStringView name;
        if (!parseHeader(l.text, &name)) continue;
        const QString s = name.toString();
        // A name met again in another case is listed once, in its first spelling.
        if (!out.contains(s, Qt::CaseInsensitive)) out.push_back(s);
    }
    return out;
}

QStringList IniFile::keys(QStringView section) const {
    QStringList out;
    const int header = sectionLine(section);
    if (header < 0) return out;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        QStringView k;
        if (!parseKey(lines_[static_cast<size_t>(i)].text, &k)) continue;
        const QString s = k.toString();
        if (!out.contains(s, Qt::CaseInsensitive)) out.push_back(s);
    }
    return out;
}

void IniFile::removeKey(QStringView section, QStringView key) {
    const int i = keyLine(section, key);
    // Only the first matching line goes; a later duplicate of the key then becomes the one that
    // value reads.
    if (i >= 0) lines_.erase(lines_.begin() + i);
}

}  // namespace text
