// SQL and filters of the product ABC class page ("产品ABC分类") and the ABC price entries ("产品ABC价格管理").
#pragma once

#include "common/PublicSql.h"

#include <QString>
#include <QStringList>

// Every live product with a code, with its class (empty when it has none).
QString CpAbcListSql();

// The page's filter boxes; 全部 (and an empty box) is no condition, 空白 lists products without a class.
struct CpAbcFilter {
    QString Cpbm;
    QString Cpmc;
    QString Dl;
    QString Xl;
    QString Abc;
};
// The dataset filter of the product grid: each condition that applies, joined with " and "; empty for none.
QString CpAbcFilterText(const CpAbcFilter& Filter);

// Sets ProductCode's class to ClassName: first a row for every product code that has none, then the class,
// then the system-log line.
QStringList SetProductClassSql(const QString& ProductCode, const QString& ClassName, const SysLogEntry& Log);

// An ABC price entry; Id empty for a new one (numbered from bid). The discount is written as a plain number.
struct CpAbcJgRecord {
    QString Id;
    QString Bm;
    QString Mc;
    QString Abc;
    double Zk = 0;
};
QString CpAbcJgListSql();
QString SaveCpAbcJgSql(const CpAbcJgRecord& Record);
QString DeleteCpAbcJgSql(const QString& Id);
// Every failed check's text, in order and run together: empty code, empty name, no class, a discount that
// rounds to 0.00. Empty when the entry may be saved.
QString CpAbcJgErrors(const CpAbcJgRecord& Record);
