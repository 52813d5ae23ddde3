// The brand a document line carries: products coded "S..." are Belmira's, all others Orvane's.
#pragma once

#include <QString>

inline QString ProductBrand(const QString& ProductCode) {
    return ProductCode.startsWith(u'S') ? QStringLiteral("Belmira") : QStringLiteral("Orvane");
}
