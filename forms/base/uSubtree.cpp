/*
 * Builds the text pieces of the category tree: the subtree filter, the path of a category's
 * children, the check against moving a category under itself, and the statement that rewrites
 * paths after a move. The functions share no state and may be called in any order.
 */
#include "forms/base/uSubtree.h"

#include "common/SqlText.h"

#include <QStringList>

QString SubtreeCondition(const QString& CategoryId, const QString& CategoryPath, const QString& Prefix)
{
    return QStringLiteral("(") + Prefix + QStringLiteral("sjid=") + QuotedStr(CategoryId) + QStringLiteral(" or ") +
           Prefix + QStringLiteral("sjids=") + QuotedStr(CategoryPath) + QStringLiteral(" or ") + Prefix +
           QStringLiteral("sjids like ") + QuotedStr(CategoryPath + QStringLiteral(".%")) + QStringLiteral(")");
}

QString ChildPath(const QString& CategoryId, const QString& CategorySjids)
{
    if (CategoryId.isEmpty() || CategoryId == u"0" || CategoryId == u"-1")
        return QStringLiteral("0");
    return CategorySjids + u'.' + CategoryId;
}

bool IsSelfOrBelow(const QString& CategoryId, const QString& ParentId, const QString& ParentPath)
{
    // Path elements are compared whole, so category "12" is not found in the path "0.123".
    return CategoryId == ParentId || ParentPath.split(u'.').contains(CategoryId);
}

QString MoveSubtreeSql(const QString& Table, const QString& OldPath, const QString& NewPath)
{
    if (OldPath == NewPath)
        return {};
    // The substr start of OldPath length plus one keeps what follows the old path. For example,
    // when moving "0.12" to "0.5.12", a row at "0.12.7" gets "0.5.12" || ".7".
    return QStringLiteral("update ") + Table + QStringLiteral(" set sjids=") + QuotedStr(NewPath) +
           QStringLiteral(" || substr(sjids, ") + SqlNum(int(OldPath.size()) + 1) + QStringLiteral(") where sjids=") +
           QuotedStr(OldPath) + QStringLiteral(" or sjids like ") + QuotedStr(OldPath + QStringLiteral(".%"));
}
