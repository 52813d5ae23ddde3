/*
 * Describes the record books as static RecordBook values and generates the SQL text that the forms
 * run. This covers the list, load, insert, update and delete statements, the line statements, and
 * the inbound acceptance print query. Each header generator walks Book.Fields in order and pairs
 * Fields[i] with Values[i], so callers must supply the values in that order. Each book is a
 * function-local static, built on first call and returned by reference, and the forms store that
 * reference.
 */
#include "stock/uRecordBookSql.h"

#include "common/SqlText.h"
#include "forms/base/uReportConditions.h"

namespace {

using K = BookFieldKind;

// Renders one field's value as an SQL literal. A Date becomes to_date with a yyyyMMdd string, or
// null when the date is invalid. Integer and Verdict values go through SqlNum, so a Verdict of -1
// with nothing checked is written as a number. Text is quoted.
QString Value(const BookField& F, const QVariant& V) {
    switch (F.Kind) {
    case K::Date: {
        const QDate d = V.toDate();
        if (!d.isValid()) return QStringLiteral("null");
        return QStringLiteral("to_date(") + QuotedStr(d.toString(QStringLiteral("yyyyMMdd"))) + QStringLiteral(", 'yyyyMMdd')");
    }
    case K::Integer:
    case K::Verdict: return SqlNum(V.toInt());
    case K::Text: break;
    }
    return QuotedStr(V.toString());
}

}  // namespace

const RecordBook& InboundAcceptanceBook() {
    // Fields with matching captions, such as the wg_, bz_, bq_ and hgz_ pairs, sit next to each
    // other so that the editor pairs them under the three closing headings.
    static const RecordBook b{
        QStringLiteral("rkysd"), QStringLiteral("入库验收单"), QStringLiteral("入库验收单"), QStringLiteral("dhrq"),
        {{"cpmc", "edtcpmc", "产品名称", K::Text},
         {"ggxh", "edtggxh", "规格型号", K::Text},
         {"zczh", "edtzczh", "注册证号/备案凭证编号", K::Text},
         {"ph", "edtph", "生产批号/序列号", K::Text},
         {"scrq", "edtscrq", "生产日期", K::Text},
         {"yxq", "edtyxq", "有效期", K::Text},
         {"dhsl", "edtdhsl", "到货数量", K::Text},
         {"dhrq", "edtdhrq", "到货日期", K::Date},
         {"gfqy", "edtgfqy", "供方企业", K::Text},
         {"scqy", "edtscqy", "生产企业", K::Text},
         {"wg_jyyj", "edtwg_jyyj", "外观", K::Text},
         {"wg_jyjg", "edtwg_jyjg", "外观", K::Text},
         {"bz_jyyj", "edtbz_jyyj", "包装", K::Text},
         {"bz_jyjg", "edtbz_jyjg", "包装", K::Text},
         {"bq_jyyj", "edtbq_jyyj", "标签", K::Text},
         {"bq_jyjg", "edtbq_jyjg", "标签", K::Text},
         {"hgz_jyyj", "edthgz_jyyj", "产品合格证、出货检验报告", K::Text},
         {"hgz_jyjg", "edthgz_jyjg", "产品合格证、出货检验报告", K::Text},
         {"hgsl", "edthgsl", "合格数量", K::Integer},
         {"jyjg", "edtjyjg", "判定", K::Verdict},
         {"shr", "edtshr", "审核人", K::Text},
         {"shrq", "edtshrq", "审核日期", K::Date},
         {"ysr", "edtysr", "验收人", K::Text},
         {"ysrq", "edtysrq", "验收日期", K::Date}},
        {{"cpmc", "产品名称"}, {"ggxh", "规格型号"}, {"scrq", "生产日期"}, {"ph", "批号"}, {"zczh", "注册证号"},
         {"dhsl", "到货数量"}, {"dhrq", "到货日期"}, {"hgsl", "合格数量"}},
        {}, false, {}, {}, QStringLiteral("Button1"), QStringLiteral("Button2"), QStringLiteral("关闭"),
        {QStringLiteral("检验项目"), QStringLiteral("检验依据《ME-JY-03》"), QStringLiteral("检验结果")}};
    return b;
}

const RecordBook& ScrapNoteBook() {
    // This book's header fields are followed by a line table and line columns. Its editor
    // therefore shows a grid, and its delete and save also touch the lines.
    static const RecordBook b{
        QStringLiteral("bfd"), QStringLiteral("报废单"), QStringLiteral("报废单"), QStringLiteral("rq"),
        {{"rq", "edtRq", "单据日期", K::Date},
         {"bh", "edtbh", "编号", K::Text},
         {"cpmc", "edtcpmc", "产品名称", K::Text},
         {"ph", "edtph", "批号", K::Text}},
        {{"bh", "编号"}, {"rq", "单据日期"}, {"cpmc", "产品名称"}, {"ph", "批号"}},
        {}, false, QStringLiteral("bfdmx"),
        {{"ggxh", "规格型号"}, {"bfsl", "报废数量"}, {"bfyy", "报废原因"}, {"bfr", "报废人"}, {"bfrq", "报废日期"}}};
    return b;
}

const RecordBook& OutboundReviewBook() {
    // The long text is broken into lines at each "\r".
    static const RecordBook b{
        QStringLiteral("ckfhjl"), QStringLiteral("出库复核记录"), QStringLiteral("出库复核记录"), QStringLiteral("rq"),
        {{"rq", "edtRq", "日期", K::Date},
         {"ddbh", "edtDdbh", "订单编号", K::Text},
         {"cpmc", "edtcpmc", "产品名称", K::Text},
         {"ggxh", "edtggxh", "规格/型号", K::Text},
         {"cpph", "edtcpph", "产品批号", K::Text},
         {"fhjg", "edtfhjg", "复核结果", K::Text},
         {"fhry", "edtfhry", "复核人员", K::Text},
         {"fhrq", "edtfhrq", "复核日期", K::Date}},
        {{"rq", "日期"}, {"ddbh", "订单编号"}, {"cpmc", "产品名称"}, {"ggxh", "规格/型号"}, {"cpph", "产品批号"},
         {"fhjg", "复核结果"}, {"fhry", "复核人员"}, {"fhrq", "复核日期"}},
        QStringLiteral("复核内容：\r1.产品包装出现破损，污染，封口不牢，封条损坏等问题：\r2.标签脱落，字迹模糊不清或者标识内容与实物不符：\r"
                       "3.与发货单上的购货者医疗器械名称，规格（型号），注册证号或者备案凭证编号，生产批号或者序列号，生产日期和有效期"
                       "（或者失效期），生产企业，数量，出库日期等内容是否一致：\r4.存在其他异常情况的产品"),
        true};
    return b;
}

const RecordBook& InboundNoteBook() {
    static const RecordBook b{
        QStringLiteral("rkd"), QStringLiteral("入库单"), QStringLiteral("编辑入库单"), QStringLiteral("rq"),
        {{"rq", "edtRq", "入库日期", K::Date},
         {"cpmc", "edtCpmc", "产品名称", K::Text},
         {"gg", "edtGg", "规格", K::Text},
         {"xh", "edtxh", "型号", K::Text},
         {"sl", "edtSl", "数量", K::Integer},
         {"dw", "edtDw", "单位", K::Text},
         {"bz", "edtBz", "备注", K::Text}},
        {{"rq", "日期"}, {"cpmc", "产品名称"}, {"gg", "规格"}, {"sl", "数量"}, {"dw", "单位"}, {"bz", "备注"}},
        QStringLiteral("入库人____________________经办人______________________"), true, {}, {},
        QStringLiteral("RzButton1"), QStringLiteral("RzButton2"), QStringLiteral("取消")};
    return b;
}

const RecordBook& MaintenanceCheckBook() {
    static const RecordBook b{
        QStringLiteral("yhjcjl"), QStringLiteral("养护检查记录"), QStringLiteral("养护检查记录"), QStringLiteral("rq"),
        {{"rq", "edtRq", "日期", K::Date},
         {"pm", "edtPm", "品名", K::Text},
         {"gg", "edtgg", "规格", K::Text},
         {"dw", "edtdw", "单位", K::Text},
         {"yxq", "edtyxq", "有效期", K::Text},
         {"cpph", "edtcpph", "产品批号", K::Text},
         {"sl", "edtsl", "数量", K::Integer},
         {"sccs", "edtsccs", "生产产商", K::Text},
         {"jkrq", "edtJkrq", "进库日期", K::Date},
         {"cfkw", "edtcfkw", "存放库位", K::Text},
         {"jcxm", "edtjcxm", "检查项目", K::Text},
         {"zlzt", "edtzlzt", "质量状态", K::Text},
         {"yhy", "edtyhy", "养护员", K::Text},
         {"bz", "edtbz", "备注", K::Text}},
        {{"rq", "日期"}, {"pm", "品名"}, {"gg", "规格"}, {"dw", "单位"}, {"yxq", "有效期"}, {"cpph", "产品批号"},
         {"sl", "数量"}, {"sccs", "生产产商"}, {"jkrq", "进库日期"}, {"cfkw", "存放库位"}, {"jcxm", "检查项目"},
         {"zlzt", "质量状态"}, {"yhy", "养护员"}, {"bz", "备注"}},
        QStringLiteral("审核日期______________________"), true};
    return b;
}

// "where 1=1" lets every appended condition begin with " and ". Rows are ordered by the book's
// date column.
QString BookListSql(const RecordBook& Book, const QDate& From, const QDate& To) {
    const QString column = QStringLiteral(" and ") + Book.DateColumn;
    return QStringLiteral("select * from ") + Book.Table + QStringLiteral(" where 1=1 ") +
           ReportConditions().DateFrom(column + QStringLiteral(">=to_date("), From).DateTo(column + QStringLiteral("<=to_date("), To).text() +
           QStringLiteral(" order by ") + Book.DateColumn + QStringLiteral(" ");
}

QStringList BookLoadSql(const RecordBook& Book, const QString& Id) {
    // When the book has a line table, the lines are the second statement, which FormShow reads as
    // its second result.
    QStringList out{QStringLiteral("select * from ") + Book.Table + QStringLiteral(" where id=") + QuotedStr(Id)};
    if (!Book.LineTable.isEmpty())
        out << QStringLiteral("select * from ") + Book.LineTable + QStringLiteral(" where zbid=") + QuotedStr(Id);
    return out;
}

QString BookInsertSql(const RecordBook& Book, const BookValues& Values, const QString& Id) {
    // An empty Id leaves the id to did.nextval. A book with lines passes the id drawn by its
    // caller so that its lines can refer to it.
    QStringList columns{QStringLiteral("id")}, values{Id.isEmpty() ? QStringLiteral("did.nextval") : QuotedStr(Id)};
    for (size_t i = 0; i < Book.Fields.size(); ++i) {
        columns << Book.Fields[i].Column;
        // Values.at throws std::out_of_range when fewer values than fields are given.
        values << Value(Book.Fields[i], Values.at(i));
    }
    return QStringLiteral("insert into ") + Book.Table + QStringLiteral("(") + columns.join(u',') + QStringLiteral(")values(") +
           values.join(u',') + QStringLiteral(")");
}

QString BookUpdateSql(const RecordBook& Book, const BookValues& Values, const QString& Id) {
    QStringList sets;
    // Every field is rewritten, changed or not.
    for (size_t i = 0; i < Book.Fields.size(); ++i) sets << Book.Fields[i].Column + u'=' + Value(Book.Fields[i], Values.at(i));
    return QStringLiteral("update ") + Book.Table + QStringLiteral(" set ") + sets.join(u',') + QStringLiteral(" where id=") + QuotedStr(Id);
}

QStringList BookDeleteSql(const RecordBook& Book, const QString& Id) {
    QStringList out{QStringLiteral("delete from ") + Book.Table + QStringLiteral(" where id=") + QuotedStr(Id)};
    // A scrap note's lines go with it: nothing else reaches them.
    if (!Book.LineTable.isEmpty()) out << QStringLiteral("delete from ") + Book.LineTable + QStringLiteral(" where zbid=") + QuotedStr(Id);
    return out;
}

QStringList BookLinesSql(const RecordBook& Book, const QString& Id, const std::vector<QStringList>& Lines, bool Replace) {
    QStringList out;
    // Replace removes all the record's old lines, so an edit saves the grid's full set again.
    if (Replace) out << QStringLiteral("delete from ") + Book.LineTable + QStringLiteral(" where zbid=") + QuotedStr(Id);
    QStringList columns{QStringLiteral("id"), QStringLiteral("zbid")};
    for (const BookColumn& c : Book.LineColumns) columns << c.Column;
    for (const QStringList& line : Lines) {
        QStringList values{QStringLiteral("did.nextval"), QuotedStr(Id)};
        // value(i) gives an empty string for a missing entry. Every line value is quoted as text,
        // whatever its column holds.
        for (int i = 0; i < int(Book.LineColumns.size()); ++i) values << QuotedStr(line.value(i));
        out << QStringLiteral("insert into ") + Book.LineTable + QStringLiteral("(") + columns.join(QStringLiteral(", ")) +
                   QStringLiteral(") values(") + values.join(u',') + QStringLiteral(")");
    }
    return out;
}

QString InboundAcceptancePrintSql(const QString& Id) {
    // Only jyjg=1 prints as 合格. Any other value, including -1 or null, prints as 不合格.
    return QStringLiteral("select rkysd.*, case when jyjg=1 then '合格' else '不合格' end jyjgmc from rkysd where id=") + QuotedStr(Id);
}
