// SQL of the ABC class, purchase-price class and price-list pages.
#pragma once

#include <QString>
#include <QStringList>

// How many other classes hold the code and the name (one row: columns bm, mc). OldCode empty for a new class.
QString AbcClashSql(const QString& Code, const QString& Name, const QString& OldCode);
// A new class, or the class found by OldCode rewritten; a changed name is carried into every table that
// names the class (cpabc, dealer_abczk, dealer_abczk2, cpabcjg) in the same request.
QStringList SaveAbcSql(const QString& Code, const QString& Name, const QString& Remark, const QString& OldCode);

// A purchase-price class of Table ("dcjg" or "dcjg2"); Id empty for a new one.
QString SaveDcjgSql(const QString& Table, const QString& Id, const QString& Code, const QString& Name);

// A class's price list with the product columns; empty filters (or 全部) are left out.
struct PriceListFilter {
    QString ListTable;  // "dcjgmx" or "dcjg2mx"
    QString ClassId;
    QString Dl;
    QString Xl;
    QString Cpbm;
    QString Cpmc;
};
QString PriceListSql(const PriceListFilter& Filter);
