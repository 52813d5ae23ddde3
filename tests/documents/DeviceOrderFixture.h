// Device-order tests: the central warehouse, dealer 200 with its consignee, instrument products (Q1, S3 of
// product line 2, Q9 outside the device catalogue), an implant (P1) and a product order of the day.
#pragma once

#include "platform/workbook/XlsxWriter.h"
#include "tests/documents/OrderFixture.h"

#include <utility>
#include <vector>

inline const char* const kDeviceOrderData = R"(
insert into dealer (id, did, bm, mc, wkbz, lx) values ('0', '0', '0', 'HO', 0, 0), ('200', '0', 'D', 'D', 0, 1);
insert into cp (id, bm, mc, gg, dl, xl, cplb, cpx, jg, scbz, nwmbz, tym) values
  ('1', 'Q1', '骨钻头', '3.2mm', '工具', '钻头', '器械产品', '1', 100, 0, 1, '钻头'),
  ('2', 'S3', '开口器', 'S', '工具', '开口', '器械产品', '2', 40, 0, 1, null),
  ('3', 'Q9', '器械盒', 'B', '工具', '盒', '器械产品', '1', 600, 0, 0, null),
  ('4', 'P1', '锁定板', 'g', '创伤', '板', '植入物产品', '1', 50, 0, 1, null);
insert into cpjg (did, cpbm, jg) values ('200', 'Q1', 80);
insert into dd (id, did, sjdid, bm, tjsj, ddzt, ddlb, lx) values
  ('PO', '200', '0', 'DD20261215001', '2026-12-15 08:00:00', 0, 0, 1);
)";

// An import sheet at Path: a header row, then (column A, column B) per row, B written as a number when it
// reads as one, empty cells left out; then Filler rows "X0", 1 ... to test the row limit.
inline void WriteImportSheet(const QString& Path, const std::vector<std::pair<QString, QString>>& Rows, int Filler = 0) {
    workbook::XlsxWriter w(Path, QStringLiteral("Sheet1"), workbook::RowOrder::RowsInOrder);
    w.writeText(0, 0, QStringLiteral("编码"));
    w.writeText(0, 1, QStringLiteral("值"));
    int r = 1;
    for (const auto& [a, b] : Rows) {
        if (!a.isEmpty()) w.writeText(r, 0, a);
        bool ok = false;
        const double v = b.toDouble(&ok);
        if (ok)
            w.writeNumber(r, 1, v);
        else if (!b.isEmpty())
            w.writeText(r, 1, b);
        ++r;
    }
    for (int i = 0; i < Filler; ++i, ++r) {
        w.writeText(r, 0, QStringLiteral("X%1").arg(i));
        w.writeNumber(r, 1, 1);
    }
    w.close();
}
