// Shared routines of every form: config.ini, the message boxes, the documents' edit window, product lines,
// clearing of editor panels, the cached pickers, small text helpers and amounts in Chinese capitals.
#pragma once

#include "common/PublicSql.h"
#include "platform/ui/MessageBoxes.h"

#include <QDateTime>
#include <QString>
#include <functional>

class QWidget;
namespace data {
class DataSet;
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
