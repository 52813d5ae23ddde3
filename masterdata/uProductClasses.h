// The product classes that the class and price-list pages offer as filters: read once when a page opens,
// with one more list the page needs in the same request.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QComboBox;
namespace data {
class Query;
}

// The large classes and the (large, small) pairs of the live products.
struct ProductClasses {
    QStringList Large;
    QList<std::pair<QString, QString>> Pairs;
};

// Large classes, pairs, then ThirdSql; the product classes are read and Query is left on the third result.
ProductClasses OpenProductClasses(data::Query& Query, const QString& ThirdSql);
// Fills Box with 全部 and every large class, without signals.
void FillLargeClasses(QComboBox& Box, const ProductClasses& Classes);
// Fills Box with 全部 and the small classes paired with Large (every one for 全部 or empty), without signals.
void FillSmallClasses(QComboBox& Box, const ProductClasses& Classes, const QString& Large);
