// Shared routines of every form: config.ini, the message boxes, the documents' edit window, product lines,
// clearing of editor panels, the cached pickers, small text helpers and amounts in Chinese capitals.
#pragma once

#include "common/PublicSql.h"
#include "platform/ui/MessageBoxes.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
class TWebDbTool;
namespace data {
class DataSet;
class Query;
}

using ui::AskYesNo;
using ui::ShowError;
using ui::ShowInfo;
using ui::ShowWarning;

inline constexpr char kConfigFileName[] = "config.ini";
inline constexpr char kConfigSection[] = "common";

// Key of section "common" of config.ini in the program folder; empty when the file or key is absent.
// A file that exists but cannot be read shows "读配置文件错误：" + the reason and gives empty.
QString ReadConfig(const QString& Key);
// Writes Key = Value, keeping every other line of the file. A missing program folder shows
// "没有找到配置文件"; a failure to read the present file or to write shows "写配置文件错误：" + the reason,
// and the file stays as it was. Never raises.
void WriteConfig(const QString& Key, const QString& Value);

// The documents' edit window: Date is on or after the first day of the month before RefDate's month.
bool InPrevMonthWindow(const QDateTime& RefDate, const QDateTime& Date);

// "2" for codes beginning with "S", "3" for "B" or "C", else "1" (case-sensitive).
QString ProductLineOfCode(const QString& ProductCode);

// Non-overlapping occurrences of SubStr in Text, ignoring case; 0 for an empty SubStr.
int CountSubstr(const QString& SubStr, const QString& Text);

QString IfThenStr(bool Condition, const QString& IfTrue, const QString& IfFalse);

// The amount in Chinese capital numerals, rounded to fen: 1234.56 -> 壹仟贰佰叁拾肆圆伍角陆分,
// 100 -> 壹佰圆整. An amount that rounds to 0.00 gives "零"; a NaN or infinity gives "".
QString MoneyToChinese(double Amount);

// Empties the editors that are direct children of Container: check boxes unchecked, numeric edits 0, and
// whatever the registered clearers handle (lookup and date edits). Grandchildren are left alone.
// A clearer returns false for a widget that is not of its kind; the latest registered is asked first.
using EditorClearer = std::function<bool(QWidget*)>;
void RegisterEditorClearer(EditorClearer clearer);
void ClearEditors(QWidget* Container);

// Cached pickers that FreePickers frees (at exit and at re-login). A picker registers the routine that
// frees and clears its cache variable once; registering a name again replaces its routine.
void RegisterPicker(const QString& Name, std::function<void()> Free);
void FreePickers();

// The lines of an in-memory import table (fields cpbm, cplb, ph, xlh, sl), in order, after switching its
// filter off; screen updates are held back meanwhile. A missing field raises data::DataSetError.
std::vector<ImportLine> ReadImportLines(data::DataSet& Table);
// Writes each non-empty mark into the line's tsxx field; a table without tsxx is left alone.
void MarkImportLines(data::DataSet& Table, const std::vector<QString>& Marks);

// Appends the system-log line, or the stock-recalculation line, to Query's SQL text.
void AddSysLog(data::Query& Query, const SysLogEntry& Entry);
void AddStockRequest(data::Query& Query, const QString& CompanyId);

// The session's forms of the routines above: the system-log line of the logged-in company and operator
// (DealerId, ClientIP, AppVersion, MacAddress, OperatorId); the sequence value and the line check through
// WebDbTool, SharedQuery and SharedQuery2.
void AddSysLog(data::Query& Query, const QString& Operation, const QString& DocId = QString(),
               const QString& DocNo = QString(), const QString& TableName = QString());
QString GetSeqValue(const QString& SeqName);
bool ValidateImportLines(data::DataSet& Table, bool CheckQuantity, bool MarkLines, bool CheckBatchSerial);

// The stamp of FileName (a bare name is taken from the program folder); "0.0.0.0" without one.
QString GetFileVersion(const QString& FileName);
// The first non-loopback adapter's address as 12 upper-case hex digits; empty when there is none.
QString GetMacAddress();

// Next value of a database sequence, read through Tool into Query (the session's WebDbTool and
// SharedQuery). Raises the server client's DbError.
QString GetSeqValue(TWebDbTool& Tool, data::Query& Query, const QString& SeqName);

// Checks the lines of an in-memory import table against the server in one request (products into Query,
// barcodes into Query2: the session's SharedQuery and SharedQuery2). An empty table passes. A refused
// quantity shows ShowError, offending lines ShowWarning with one line each; both give false. With
// MarkLines the offending lines' tsxx is set. Raises the server client's DbError.
bool ValidateImportLines(TWebDbTool& Tool, data::Query& Query, data::Query& Query2, data::DataSet& Table,
                         bool CheckQuantity, bool MarkLines, bool CheckBatchSerial);
