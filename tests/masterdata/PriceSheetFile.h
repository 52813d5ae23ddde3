// A price sheet written to a temporary workbook that the import's open dialog returns, for its lifetime.
#pragma once

#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/XlsxWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace testsupport {

struct SheetRow {
    const char* code;
    const char* price;  // "" leaves the cell empty
};

class PriceSheetFile {
public:
    PriceSheetFile() : previous_(FileDialogs().OpenFile)
    {
        FileDialogs().OpenFile = [this](const QString&) { return path_; };
    }
    ~PriceSheetFile() { FileDialogs().OpenFile = previous_; }
    PriceSheetFile(const PriceSheetFile&) = delete;
    PriceSheetFile& operator=(const PriceSheetFile&) = delete;

    // Header row, then one row per entry: code in column A, price in column B.
    void write(const std::vector<SheetRow>& rows)
    {
        path_ = dir_.filePath(QStringLiteral("prices.xlsx"));
        QFile::remove(path_);
        workbook::XlsxWriter w(path_);
        w.writeText(0, 0, QStringLiteral("产品编码"));
        w.writeText(0, 1, QStringLiteral("价格"));
        int r = 1;
        for (const SheetRow& row : rows) {
            w.writeText(r, 0, QString::fromUtf8(row.code));
            if (*row.price)
                w.writeText(r, 1, QString::fromUtf8(row.price));
            ++r;
        }
        w.close();
    }

private:
    QTemporaryDir dir_;
    QString path_;
    std::function<QString(const QString&)> previous_;
};

}  // namespace testsupport
