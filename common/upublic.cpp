/*
 * Implements the shared routines. config.ini is read and written whole through an IniFile on each
 * call, and any failure is shown in a message box instead of being raised. The editor clearers and
 * picker freers are registries held in function-local statics and fed by the Register calls. The
 * import-line check reads the table, sends both check statements in one request, judges the two
 * count lists and then marks the lines. The session overloads first check WebDbTool, SharedQuery
 * and SharedQuery2, then pass them to the overloads that take them explicitly.
 */
#include "common/upublic.h"

#include "common/ProgramFolder.h"
#include "app/session/Session.h"
#include "platform/os/FileVersion.h"
#include "platform/os/MacAddress.h"
#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "server/uWebDbTool.h"
#include "platform/text/Gbk.h"
#include "platform/text/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSpinBox>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

QString configPath()
{
    return ProgramFile(QString::fromLatin1(kConfigFileName));
}

const QString& section()
{
    // Built once on the first call and shared by every later read and write.
    static const QString s = QString::fromLatin1(kConfigSection);
    return s;
}

// Reads the present config.ini; a missing file is an empty one. Returns the reason of a failure.
QString readConfigFile(const QString& path, text::IniFile& ini)
{
    QFile f(path);
    // A missing file is not a failure and leaves ini empty, so ReadConfig gives empty values and
    // WriteConfig starts a new file from nothing.
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    const QByteArray bytes = f.readAll();
    // The read error is checked after readAll, because readAll gives no failure of its own.
    if (f.error() != QFileDevice::NoError)
        return f.errorString();
    // A parse exception becomes the returned reason, so callers show it in a message box and it
    // never propagates.
    try {
        ini = text::IniFile::fromBytes(bytes);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

QString ReadConfig(const QString& Key)
{
    text::IniFile ini;
    // The file is read again on every call; nothing is cached between calls.
    const QString failure = readConfigFile(configPath(), ini);
    if (!failure.isEmpty()) {
        ShowError(QStringLiteral("读配置文件错误：") + failure);
        return {};
    }
    return ini.value(section(), Key);
}

void WriteConfig(const QString& Key, const QString& Value)
{
    if (!QFileInfo(ProgramFolder()).isDir()) {
        ShowError(QStringLiteral("没有找到配置文件"));
        return;
    }
    const QString path = configPath();
    text::IniFile ini;
    // When the present file cannot be read or parsed, nothing is written, so an unreadable file is
    // never replaced by one holding only the new key.
    QString failure = readConfigFile(path, ini);
    if (failure.isEmpty()) {
        try {
            ini.setValue(section(), Key, Value);
            // QSaveFile writes to a temporary file and replaces the target only on commit, so a
            // failed write leaves the old file in place.
            QSaveFile out(path);
            // The checks run in order and stop at the first step that fails, so errorString gives
            // that step's reason.
            if (!out.open(QIODevice::WriteOnly) || out.write(ini.toBytes()) < 0 || !out.commit())
                failure = out.errorString();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    if (!failure.isEmpty())
        ShowError(QStringLiteral("写配置文件错误：") + failure);
}

bool InPrevMonthWindow(const QDateTime& RefDate, const QDateTime& Date)
{
    const QDate ref = RefDate.date();
    // The start is the first of RefDate's month moved back one month: a RefDate in March gives 1
    // February, and one in January gives 1 December of the year before. There is no upper bound,
    // so later dates pass as well.
    const QDate start = QDate(ref.year(), ref.month(), 1).addMonths(-1);
    // Any time on the start day passes, so the day alone decides.
    return Date.isValid() && Date.date() >= start;
}

QString ProductLineOfCode(const QString& ProductCode)
{
    // The test is case-sensitive, and an empty code gives "1".
    if (ProductCode.startsWith(u'S'))
        return QStringLiteral("2");
    if (ProductCode.startsWith(u'B') || ProductCode.startsWith(u'C'))
        return QStringLiteral("3");
    return QStringLiteral("1");
}

int CountSubstr(const QString& SubStr, const QString& Text)
{
    if (SubStr.isEmpty())
        return 0;
    QString rest = Text;
    // The count is the removed length divided by SubStr's length: "ab" in "ABxab" removes 4
    // characters, giving 2. The removal runs left to right without overlap, so "aa" in "aaa" gives
    // 1.
    rest.remove(SubStr, Qt::CaseInsensitive);
    return int((Text.size() - rest.size()) / SubStr.size());
}

QString IfThenStr(bool Condition, const QString& IfTrue, const QString& IfFalse)
{
    return Condition ? IfTrue : IfFalse;
}

QString MoneyToChinese(double Amount)
{
    if (!std::isfinite(Amount))
        return {};
    static const QString numerals = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    // The index is the digit's position from the right minus one: 圆 at 1, 万 at 5, 亿 at 9, 万 again
    // at 13. Digits past the 13th get no unit.
    static const QString units = QStringLiteral("圆拾佰仟万拾佰仟亿拾佰仟万");

    const double magnitude = std::fabs(Amount);
    // Formatting with two places does the rounding to fen. The sign is set aside here and added
    // back at the end.
    const QString s = QString::number(magnitude, 'f', 2);
    if (s == QLatin1String("0.00"))
        return QStringLiteral("零");  // also for amounts that round to nothing, which would read "-整"
    const qsizetype dot = s.indexOf(u'.');
    const QString whole = s.left(dot);

    QString integer;
    // zeroToRight records whether the digit to the right was zero. It starts true below 1, so 0.5
    // gives an empty integer part and reads 伍角整, not 零圆伍角整.
    bool zeroToRight = magnitude < 1;
    for (qsizetype i = 1; i <= whole.size(); ++i) {
        const int d = whole[whole.size() - i].unicode() - u'0';
        const bool groupEnd = i == 1 || i == 5 || i == 9;
        QString piece;
        // A zero is written only when the digit to its right was nonzero and it is not a group
        // end, which collapses runs of zeros: 1001 gives 壹仟零壹圆.
        if (!(d == 0 && (zeroToRight || groupEnd)))
            piece += numerals[d];
        // A group end keeps its unit even on a zero digit, so 100 gives 壹佰圆. The one exception is
        // the 圆 place of amounts below 1.
        const bool unitOfZero = groupEnd && !(i == 1 && zeroToRight);
        if (i <= units.size() && (d != 0 || unitOfZero))
            piece += units[i - 1];
        integer.prepend(piece);
        zeroToRight = d == 0;
    }
    // An empty 万 group still emits 万 at position 5, so 100000000 would read 壹亿万圆. This replacement
    // makes it 壹亿圆.
    integer.replace(QStringLiteral("亿万"), QStringLiteral("亿"));

    const int jiao = s[dot + 1].unicode() - u'0';
    const int fen = s[dot + 2].unicode() - u'0';
    // With no fen the result ends in 整. A zero jiao before a nonzero fen gets 零 only when there is
    // a whole part: 1.05 gives 壹圆零伍分, and 0.05 gives 伍分.
    QString fraction = fen != 0 ? numerals[fen] + QStringLiteral("分") : QStringLiteral("整");
    if (jiao != 0)
        fraction.prepend(numerals[jiao] + QStringLiteral("角"));
    else if (fen != 0 && magnitude >= 1)
        fraction.prepend(QStringLiteral("零"));

    return (Amount < 0 ? QStringLiteral("-") : QString()) + integer + fraction;
}

namespace {

std::vector<EditorClearer>& clearers()
{
    static std::vector<EditorClearer> list;
    return list;
}

// This is the fallback for widgets that no registered clearer claims.
bool clearBuiltIn(QWidget* w)
{
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setChecked(false);
        return true;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        spin->setValue(0);
        return true;
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) {
        spin->setValue(0);
        return true;
    }
    return false;
}

std::map<QString, std::function<void()>>& pickers()
{
    static std::map<QString, std::function<void()>> map;
    return map;
}

}  // namespace

void RegisterEditorClearer(EditorClearer clearer)
{
    clearers().push_back(std::move(clearer));
}

void ClearEditors(QWidget* Container)
{
    if (!Container)
        return;
    const auto children = Container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        bool done = false;
        // The walk goes from the newest clearer back and stops at the first that returns true. A
        // later registration therefore overrides both earlier ones and the built-in handling.
        for (auto it = clearers().rbegin(); it != clearers().rend() && !done; ++it)
            done = (*it)(w);
        if (!done)
            clearBuiltIn(w);
    }
}

void RegisterPicker(const QString& Name, std::function<void()> Free)
{
    // operator[] replaces any routine already stored under Name.
    pickers()[Name] = std::move(Free);
}

void FreePickers()
{
    // Entries run in name order, because std::map is sorted, and stay registered afterwards, so
    // each later call runs every routine again. Empty functions are skipped.
    for (auto& [name, free] : pickers())
        if (free)
            free();
}

namespace {

// Holds the table's change notifications back for a walk over its rows.
class ControlsDisabled {
public:
    // Controls are held back from construction to destruction, including when an exception leaves
    // the scope. Copying is deleted so EnableControls runs exactly once.
    explicit ControlsDisabled(data::DataSet& ds) : ds_(ds) { ds_.DisableControls(); }
    ~ControlsDisabled() { ds_.EnableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    data::DataSet& ds_;
};

}  // namespace

std::vector<ImportLine> ReadImportLines(data::DataSet& Table)
{
    // The filter is switched off before counting and walking so that every line is read. It stays
    // off after the call.
    Table.SetFiltered(false);
    std::vector<ImportLine> lines;
    ControlsDisabled hold(Table);
    lines.reserve(size_t(Table.RecordCount()));
    // The walk starts at First and leaves the cursor past the last record.
    for (Table.First(); !Table.Eof(); Table.Next()) {
        ImportLine line;
        line.cpbm = Table.FieldByName(u"cpbm").AsString();
        line.cplb = Table.FieldByName(u"cplb").AsString();
        line.ph = Table.FieldByName(u"ph").AsString();
        line.xlh = Table.FieldByName(u"xlh").AsString();
        line.sl = Table.FieldByName(u"sl").AsLargeInt();
        lines.push_back(std::move(line));
    }
    return lines;
}

void MarkImportLines(data::DataSet& Table, const std::vector<QString>& Marks)
{
    // A table without tsxx returns before controls are disabled or the cursor is moved.
    if (Table.FieldIndex(u"tsxx") < 0)
        return;
    ControlsDisabled hold(Table);
    int n = 0;
    // The n-th record takes Marks[n], and the loop stops at whichever of the table and the list
    // ends first. Empty marks skip the record, keeping its existing tsxx.
    for (Table.First(); !Table.Eof() && size_t(n) < Marks.size(); Table.Next(), ++n) {
        if (Marks[size_t(n)].isEmpty())
            continue;
        Table.Edit();
        Table.FieldByName(u"tsxx").SetString(Marks[size_t(n)]);
        Table.Post();
    }
}

void AddSysLog(data::Query& Query, const SysLogEntry& Entry)
{
    // The line is only appended to the SQL text; the query is not run here.
    Query.SQL << SysLogLine(Entry);
}

void AddStockRequest(data::Query& Query, const QString& CompanyId)
{
    Query.SQL << StockRequestLine(CompanyId);
}

QString GetSeqValue(TWebDbTool& Tool, data::Query& Query, const QString& SeqName)
{
    // The query is closed before its SQL is replaced. Field "id" is read from the record OpenSql
    // leaves current.
    Query.Close();
    Query.SQL = QStringList{SeqValueSql(SeqName)};
    Tool.OpenSql(Query);
    return Query.FieldByName(u"id").AsString();
}

namespace {

std::vector<int64_t> counts(data::DataSet& ds)
{
    std::vector<int64_t> out;
    // An inactive dataset gives an empty list. Otherwise there is one value per record, taken from
    // field "count".
    if (!ds.Active())
        return out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back(ds.FieldByName(u"count").AsLargeInt());
    return out;
}

}  // namespace

bool ValidateImportLines(TWebDbTool& Tool, data::Query& Query, data::Query& Query2, data::DataSet& Table,
                         bool CheckQuantity, bool MarkLines, bool CheckBatchSerial)
{
    const std::vector<ImportLine> lines = ReadImportLines(Table);
    // An empty table passes without any request to the server.
    if (lines.empty())
        return true;
    const ImportCheckSql sql = BuildImportCheckSql(lines, CheckQuantity);
    if (!sql.error.isEmpty()) {
        ShowError(sql.error);
        return false;
    }
    Query.Close();
    // Both statements go in one request: the first result opens into Query, and the second is
    // fetched into Query2 through SelectResult(2, ...).
    Query.SQL = QStringList{sql.productSql, sql.barcodeSql};
    Tool.OpenSql(Query);
    Tool.SelectResult(2, Query2);
    const ImportCheckVerdict verdict = JudgeImportCheck(lines.size(), counts(Query), counts(Query2), CheckBatchSerial);
    // Marks are written whenever MarkLines is set, even when the verdict has no message.
    if (MarkLines)
        MarkImportLines(Table, verdict.marks);
    if (verdict.message.isEmpty())
        return true;
    ShowWarning(verdict.message);
    return false;
}

void AddSysLog(data::Query& Query, const QString& Operation, const QString& DocId, const QString& DocNo,
               const QString& TableName)
{
    // The remaining fields come from the logged-in session's values.
    AddSysLog(Query, SysLogEntry{DealerId, Operation, ClientIP, DocId, DocNo, TableName, AppVersion, MacAddress,
                                 OperatorId});
}

namespace {

// Before the first login there are no session clients: the routines fail as an unreachable server does.
void requireSession()
{
    // If any of the three clients is absent, the call throws DbError before any query is touched.
    if (!WebDbTool || !SharedQuery || !SharedQuery2)
        throw DbError(QString::fromUtf16(kNetworkFault));
}

}  // namespace

QString GetSeqValue(const QString& SeqName)
{
    requireSession();
    return GetSeqValue(*WebDbTool, *SharedQuery, SeqName);
}

bool ValidateImportLines(data::DataSet& Table, bool CheckQuantity, bool MarkLines, bool CheckBatchSerial)
{
    requireSession();
    return ValidateImportLines(*WebDbTool, *SharedQuery, *SharedQuery2, Table, CheckQuantity, MarkLines,
                               CheckBatchSerial);
}

QString GetFileVersion(const QString& FileName)
{
    // A relative name is resolved against the program folder; an absolute name is used as given.
    return os::GetFileVersion(QFileInfo(FileName).isAbsolute() ? FileName : ProgramFile(FileName));
}

QString GetMacAddress()
{
    return os::GetMacAddress();
}
