// The five record books of the quality company (入库验收单, 报废单, 出库复核记录, 入库单, 养护检查记录):
// one table-description per book (fields with their controls and captions, list columns, date column,
// list print footer) and the SQL composed from it. Every value goes through QuotedStr or SqlNum.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

enum class BookFieldKind {
    Text,     // typed text
    Date,     // a date without time; never entered: NULL
    Integer,  // a whole number
    Verdict,  // the radio group "不合格" (0) / "合格" (1); -1 when nothing is chosen
};

struct BookField {
    QString Column;
    QString Control;  // the editor's control name
    QString Caption;
    BookFieldKind Kind = BookFieldKind::Text;
};

struct BookColumn {
    QString Column;
    QString Caption;
};

struct RecordBook {
    QString Table;
    QString ListTitle;
    QString EditorCaption;
    QString DateColumn;              // the list's date filter and order
    std::vector<BookField> Fields;   // in the order of the insert
    std::vector<BookColumn> ListColumns;
    QString ListFooter{};     // footer of the list print; empty: the base print, no company line
    bool ShowsCompany = false;  // the list's label lblgs shows the company's name
    QString LineTable{};      // lines of the record ("bfdmx", key zbid); empty: none
    std::vector<BookColumn> LineColumns{};
    QString SaveButton = QStringLiteral("Button1");
    QString CloseButton = QStringLiteral("Button2");
    QString CloseCaption = QStringLiteral("关闭");
    // Headings over the rows of fields that share a caption (an inspection item: basis, result).
    QStringList PairHeadings{};
};

const RecordBook& InboundAcceptanceBook();
const RecordBook& ScrapNoteBook();
const RecordBook& OutboundReviewBook();
const RecordBook& InboundNoteBook();
const RecordBook& MaintenanceCheckBook();

// One value per field of the book, in its order: QString for texts, QDate for dates (invalid: never
// entered), int for integers and verdicts.
using BookValues = std::vector<QVariant>;

// Every row of the book in the date range (no owner condition), ordered by the date column.
QString BookListSql(const RecordBook& Book, const QDate& From, const QDate& To);
// The record, and for a book with lines its lines.
QStringList BookLoadSql(const RecordBook& Book, const QString& Id);
// The new record; Id empty draws it from the sequence inside the insert.
QString BookInsertSql(const RecordBook& Book, const BookValues& Values, const QString& Id = QString());
QString BookUpdateSql(const RecordBook& Book, const BookValues& Values, const QString& Id);
// The record and its lines.
QStringList BookDeleteSql(const RecordBook& Book, const QString& Id);
// A saved record's lines replaced by Lines (each one text per line column), in order.
QStringList BookLinesSql(const RecordBook& Book, const QString& Id, const std::vector<QStringList>& Lines, bool Replace);
// The record for its stored print layout.
QString InboundAcceptancePrintSql(const QString& Id);
