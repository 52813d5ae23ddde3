// Tokens of the client's SQL text: literals with doubled quotes, "quoted" and [bracketed] names, numbers,
// operators; comments and white space are dropped.
#pragma once

#include "central/sql/SqlAdapter.h"

#include <vector>

namespace sqladapter {

enum class Tk { Ident, QIdent, Str, Num, Op, Param, End };

struct Token {
    Tk type;
    QString text;   // Ident/Num/Op/Param: as written; Str/QIdent: the unquoted value
    int pos = 0;    // offset of the first character in the statement
    int end = 0;    // offset past the last character
};

// The statement's tokens followed by one End token. Throws SqlError on an unterminated literal or name
// and on a character SQL has no use for.
std::vector<Token> tokenize(const QString& sql, Dialect dialect);

// Messages in the database's words, one per fault the adapter reports.
enum class Fault {
    UnterminatedString, UnterminatedName, BadCharacter, MissingRightParen, NotEnded, MissingExpression,
    MissingFrom, BadTable, BadStatement, MissingKeyword, MissingEquals, OuterJoinTwoTables, OuterJoinCycle,
};
[[noreturn]] void fail(Dialect dialect, Fault fault, const QString& near = {});

} // namespace sqladapter
