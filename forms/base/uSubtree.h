// The code-table subtree: the rows below a category are those whose sjid is the category's id, or whose
// sjids equals the category's path (its sjids + "." + its id; "0" for the root) or begins with that path
// followed by ".". Every tree page and picker filters through this one routine.
#pragma once

#include <QString>

// "(sjid='12' or sjids='0.12' or sjids like '0.12.%')"; Prefix (e.g. "t.") goes before each column.
// A sibling such as category 123 (path "0.123") is never matched by category 12's path "0.12".
QString SubtreeCondition(const QString& CategoryId, const QString& CategoryPath, const QString& Prefix = {});

// The path of the rows directly below a category: its sjids + "." + its id; the root (id "-1" or "0" or
// empty) gives "0".
QString ChildPath(const QString& CategoryId, const QString& CategorySjids);

// True when a category may not be moved under the picked parent: the parent is the category itself or one of
// the elements of the parent's path is the category (the parent lies below it).
bool IsSelfOrBelow(const QString& CategoryId, const QString& ParentId, const QString& ParentPath);

// The statement that carries a moved category's descendants (sub-categories and records of Table) from the
// old path to the new one, keeping the part below the category; empty when the path does not change.
// OldPath and NewPath are the category's own paths (sjids + "." + id before and after the move).
QString MoveSubtreeSql(const QString& Table, const QString& OldPath, const QString& NewPath);
