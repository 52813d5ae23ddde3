// SQL of the system-log query: every entry with its company and, where the operator still exists, the
// operator's name, newest first.
#pragma once

#include <QDate>
#include <QString>

struct SysLogFilter {
    QString CompanyId;  // the picked company; empty: all
    QDate From;         // null: no lower bound
    QDate To;           // null: no upper bound; otherwise the whole day counts
    QString DealerId;   // the logged-in company: "1" sees outside warehouses only
};
QString SelectSysLogSql(const SysLogFilter& f);
