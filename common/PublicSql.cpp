/*
 * Builds SQL text for shared save and check routines; every value passes through QuotedStr, and
 * the one unquoted name is first matched against an identifier pattern. SysLogLine and
 * StockRequestLine produce inserts that take their id from xid.nextval and their time from the
 * server's sysdate. The import check runs in two steps around a server round trip:
 * BuildImportCheckSql turns the lines into two union-all queries with one select per line in line
 * order, and JudgeImportCheck reads the returned counts back against the same line positions.
 */
#include "common/PublicSql.h"

#include "common/SqlText.h"

#include <QRegularExpression>
#include <stdexcept>

// Twelve columns and twelve values in the same order; only czsj gets an unquoted value (sysdate),
// so adding a column means adding its value at the matching place.
QString SysLogLine(const SysLogEntry& e)
{
    const QString sep = QStringLiteral(",");
    return QStringLiteral("insert into xtrz (id, did, cz, ip, dyid, dydjbm, bmc, czsj, appversion, mac, extinfo, "
                          "czyid) values(xid.nextval, ")
        + QuotedStr(e.DealerId) + sep + QuotedStr(e.Operation) + sep + QuotedStr(e.ClientIP) + sep
        + QuotedStr(e.DocId) + sep + QuotedStr(e.DocNo) + sep + QuotedStr(e.TableName) + sep
        + QStringLiteral("sysdate") + sep + QuotedStr(e.AppVersion) + sep + QuotedStr(e.MacAddress) + sep
        + QuotedStr(QString::fromLatin1(kSysLogExtInfo)) + sep + QuotedStr(e.OperatorId) + QStringLiteral(")");
}

QString StockRequestLine(const QString& CompanyId)
{
    return QStringLiteral("insert into kczl_req(id, did, reqtime)values(xid.nextval,") + QuotedStr(CompanyId)
        + QStringLiteral(",") + QStringLiteral("sysdate)");
}

QString SeqValueSql(const QString& SeqName)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(SeqName).hasMatch())
        throw std::invalid_argument("not a sequence name: " + SeqName.toStdString());
    return QStringLiteral("select ") + SeqName + QStringLiteral(".nextval id from dual");
}

bool HasSerialNumber(const QString& xlh)
{
    // Trimmed length must exceed 1, so a single character never counts; " 12 " counts (trimmed
    // "12"), "A" does not.
    return xlh.trimmed().size() > 1 && xlh != QLatin1String("/") && xlh != QLatin1String("\\");
}

ImportCheckSql BuildImportCheckSql(const std::vector<ImportLine>& lines, bool CheckQuantity)
{
    static const QString deviceProduct = QStringLiteral("器械产品");
    QStringList products;
    QStringList barcodes;
    for (const ImportLine& line : lines) {
        const bool serial = HasSerialNumber(line.xlh);
        // Both quantity checks run inside the loop, so the first offending line returns at once
        // with empty SQL and later lines are not examined.
        if (CheckQuantity && line.sl == 0)
            return {QStringLiteral("数量不能=0"), {}, {}};
        if (CheckQuantity && serial && line.sl != 1 && line.sl != -1)
            return {QStringLiteral("有序列号的产品数量只能为1"), {}, {}};
        products << QStringLiteral(" select count(*) count from cp where bm=") + QuotedStr(line.cpbm);
        // A device-product line still gets a one-row select, so the barcode result keeps one row
        // per line and row n still matches line n.
        if (line.cplb == deviceProduct) {
            barcodes << QStringLiteral("select 1 count from dual");
        } else {
            QString piece = QStringLiteral("select count(*) count from txm where cpbm=") + QuotedStr(line.cpbm)
                + QStringLiteral(" and ph=") + QuotedStr(line.ph);
            // The serial number is compared trimmed, while the batch number is compared as given.
            if (serial)
                piece += QStringLiteral(" and xlh=") + QuotedStr(line.xlh.trimmed());
            barcodes << piece;
        }
    }
    const QString join = QStringLiteral(" union all ");
    // No lines give empty SQL in both fields and no error.
    return {{}, products.join(join), barcodes.join(join)};
}

ImportCheckVerdict JudgeImportCheck(size_t lineCount, const std::vector<int64_t>& productCounts,
                                    const std::vector<int64_t>& barcodeCounts, bool CheckBatchSerial)
{
    const auto count = [](const std::vector<int64_t>& counts, size_t i) {
        return i < counts.size() ? counts[i] : 0;
    };
    ImportCheckVerdict v;
    v.marks.resize(lineCount);
    for (size_t i = 0; i < lineCount; ++i) {
        // Lines are numbered from 1 in the message, so index 2 reads "第3行".
        const QString row = QStringLiteral("第") + QString::number(i + 1);
        // A wrong product code skips the barcode check for that line, so each line gets at most
        // one message and one mark.
        if (count(productCounts, i) == 0) {
            v.message += row + QStringLiteral("行，产品编码不正确！\r");
            v.marks[i] = QStringLiteral("产品编码不正确");
        } else if (CheckBatchSerial && count(barcodeCounts, i) == 0) {
            v.message += row + QStringLiteral("行，批号或序列号不正确！\r");
            v.marks[i] = QStringLiteral("批号或序列号不正确");
        }
    }
    return v;
}
