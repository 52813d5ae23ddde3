// Splitting of request SQL lines into statements.
#include "central/Statements.h"

#include <gtest/gtest.h>

namespace {

// One case: the lines as a request sends them, and the statements splitStatements must return.
struct Case {
    const char* name;
    QStringList lines;
    QStringList expected;
};

// A line ends a statement unless a single-quoted literal or a double-quoted name is still open; in
// that case the next line is joined with '\n'. A doubled '' stays inside the literal, and a "
// inside a literal opens nothing. Blank lines are dropped only outside literals. A literal still
// open at the end returns its text rather than losing it.
TEST(SplitStatements, LinesAreStatementsUnlessALiteralSpansThem) {
    const Case cases[] = {
        {"one per line", {"select 1 from dual", "select 2 from dual"}, {"select 1 from dual", "select 2 from dual"}},
        {"blank lines dropped", {"select 1 from dual", "", "   ", "select 2 from dual"},
         {"select 1 from dual", "select 2 from dual"}},
        {"literal with a line break", {"insert into t values('a", "b')", "select 1 from dual"},
         {"insert into t values('a\nb')", "select 1 from dual"}},
        {"doubled quote does not close", {"update t set a='it''s", "x' where 1=1"}, {"update t set a='it''s\nx' where 1=1"}},
        {"doubled quote inside one line", {"select 'a''b' from dual", "select 2 from dual"},
         {"select 'a''b' from dual", "select 2 from dual"}},
        {"quoted identifier spans", {"select 1 \"a", "b\" from dual"}, {"select 1 \"a\nb\" from dual"}},
        {"double quote inside a literal", {"select 'say \"hi' from dual", "select 2 from dual"},
         {"select 'say \"hi' from dual", "select 2 from dual"}},
        {"blank line inside a literal kept", {"select 'a", "", "b' from dual"}, {"select 'a\n\nb' from dual"}},
        {"unterminated literal at the end", {"select 'a", "b"}, {"select 'a\nb"}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(central::splitStatements(c.lines), c.expected) << c.name;
}

}  // namespace
