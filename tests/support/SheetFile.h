// A workbook written to a temporary file that the imports' open dialog returns, for its lifetime.
#pragma once

#include "forms/base/ufrmBaseVouch.h"
#include "platform/workbook/XlsxWriter.h"

#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace testsupport {

class SheetFile {
public:
    // Row 0 the header; each row's cells as texts ("" leaves a cell empty; "#n" writes the number n).
    explicit SheetFile(const std::vector<QStringList>& Rows)
    {
        path_ = dir_.filePath(QStringLiteral("import.xlsx"));
        workbook::XlsxWriter w(path_);
        w.writeText(0, 0, QStringLiteral("表头"));
        for (size_t r = 0; r < Rows.size(); ++r)
            for (qsizetype c = 0; c < Rows[r].size(); ++c) {
                const QString& v = Rows[r][c];
                if (v.startsWith(u'#'))
                    w.writeNumber(int(r) + 1, int(c), v.mid(1).toDouble());
                else if (!v.isEmpty())
                    w.writeText(int(r) + 1, int(c), v);
            }
        w.close();
        FileDialogs().OpenFile = [p = path_](const QString&) { return p; };
    }

private:
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace testsupport
