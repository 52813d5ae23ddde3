// Statement splitting of request SQL lines.
#include "central/Statements.h"

namespace central {

namespace {

bool blank(QStringView s) {
    for (QChar ch : s)
        if (!ch.isSpace()) return false;
    return true;
}

}  // namespace

QStringList splitStatements(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    QString cur;
    bool pending = false;
    QChar open;  // the quote character of an open literal, or null
    for (const QString& line : lines) {
        for (QChar ch : line) {
            if (open.isNull()) {
                if (ch == u'\'' || ch == u'"') open = ch;
            } else if (ch == open) {
                open = QChar();  // a doubled quote closes and reopens: the state comes out right
            }
        }
        if (!pending && open.isNull()) {  // the usual line, a statement of its own: shared, not copied
            if (!blank(line)) out << line;
            continue;
        }
        if (pending) cur += u'\n';
        cur += line;
        pending = true;
        if (open.isNull()) {
            if (!blank(cur)) out << cur;
            cur.clear();
            pending = false;
        }
    }
    if (pending && !blank(cur)) out << cur;
    return out;
}

}  // namespace central
