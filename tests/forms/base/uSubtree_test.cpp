// The subtree condition, the move check and the statement that carries a moved category's descendants.
#include "forms/base/uSubtree.h"

#include <gtest/gtest.h>

namespace {

// The condition matches the category itself by sjid, its own path exactly, and any path below it
// by the path followed by a dot. The prefix qualifies each column, and single quotes in the values
// are doubled, so a'b becomes a''b.
TEST(Subtree, ConditionMatchesIdPathAndPathWithDot) {
    struct Case {
        const char* id;
        const char* path;
        const char* prefix;
        const char* expected;
    } cases[] = {
        {"12", "0.12", "", "(sjid='12' or sjids='0.12' or sjids like '0.12.%')"},
        {"0", "0", "", "(sjid='0' or sjids='0' or sjids like '0.%')"},
        {"345", "0.12.345", "t.", "(t.sjid='345' or t.sjids='0.12.345' or t.sjids like '0.12.345.%')"},
        {"a'b", "0.a'b", "", "(sjid='a''b' or sjids='0.a''b' or sjids like '0.a''b.%')"},
    };
    // The values are turned into QStrings as UTF-8 before the call and compared as QStrings.
    for (const auto& c : cases)
        EXPECT_EQ(SubtreeCondition(QString::fromUtf8(c.id), QString::fromUtf8(c.path), QString::fromUtf8(c.prefix)),
                  QString::fromUtf8(c.expected));
}

// Parent "-1" with an empty path gives "0", and parent "0" also gives "0" rather than "0.0". Any
// other parent appends its id to its path after a dot, for example 0.12 and 345 give 0.12.345.
TEST(Subtree, ChildPathOfRootAndNodes) {
    EXPECT_EQ(ChildPath(QStringLiteral("-1"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ChildPath(QStringLiteral("0"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(ChildPath(QStringLiteral("12"), QStringLiteral("0")), QStringLiteral("0.12"));
    EXPECT_EQ(ChildPath(QStringLiteral("345"), QStringLiteral("0.12")), QStringLiteral("0.12.345"));
}

// A move is refused when the new parent is the category itself or the parent's path has the
// category's id as a whole segment. 0.123.1234 has no segment 12, so 12 may move under 1234.
TEST(Subtree, MoveRefusedUnderItselfOrItsDescendants) {
    struct Case {
        const char* id;
        const char* parentId;
        const char* parentPath;
        bool refused;
    } cases[] = {
        {"12", "12", "0.12", true},          // itself
        {"12", "345", "0.12.345", true},     // its subcategory
        {"12", "9", "0.12.345.9", true},     // deeper below it
        {"12", "0", "0", false},             // the root
        {"345", "7", "0.7", false},          // another branch
        {"12", "1234", "0.123.1234", false}, // 123 is not 12
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSelfOrBelow(QString::fromUtf8(c.id), QString::fromUtf8(c.parentId), QString::fromUtf8(c.parentPath)),
                  c.refused)
            << c.id << " under " << c.parentId;
}

// substr(sjids, 5) keeps what follows the four-character old path "0.12". So 0.12 becomes 0.7.12,
// and 0.12.1201 becomes 0.7.12.1201. Identical old and new paths produce an empty statement.
TEST(Subtree, MoveStatementRewritesOnlyTheSubtree) {
    EXPECT_EQ(MoveSubtreeSql(QStringLiteral("Ry"), QStringLiteral("0.12"), QStringLiteral("0.7.12")),
              QStringLiteral("update Ry set sjids='0.7.12' || substr(sjids, 5) where sjids='0.12' or sjids like '0.12.%'"));
    EXPECT_EQ(MoveSubtreeSql(QStringLiteral("Ry"), QStringLiteral("0.12"), QStringLiteral("0.12")), QString());
}

}  // namespace
