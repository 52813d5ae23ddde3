// The statements of a request: its SQL lines, one statement per line, except that a line ending inside a
// quoted literal continues on the next (the literal holds the line break).
#pragma once

#include <QStringList>

namespace central {

// Joins lines while a '...' literal (quotes doubled inside) or a "..." identifier is open; blank lines and
// lines of blanks are dropped. An unterminated literal at the end stays one statement (the database reports it).
QStringList splitStatements(const QStringList& lines);

}  // namespace central
