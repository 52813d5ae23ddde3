// Statement splitting of request SQL lines.
#include "central/Statements.h"

namespace central {

QStringList splitStatements(const QStringList& lines) {
    QStringList out;
    QString cur;
    bool pending = false;
    QChar open;  // the quote character of an open literal, or null
    for (const QString& line : lines) {
        if (pending)
            cur += u'\n';
        cur += line;
        pending = true;
        for (QChar ch : line) {
            if (open.isNull()) {
                if (ch == u'\'' || ch == u'"') open = ch;
            } else if (ch == open) {
                open = QChar();  // a doubled quote closes and reopens: the state comes out right
            }
        }
        if (open.isNull()) {
            if (!cur.trimmed().isEmpty()) out << cur;
            cur.clear();
            pending = false;
        }
    }
    if (pending && !cur.trimmed().isEmpty()) out << cur;
    return out;
}

}  // namespace central
