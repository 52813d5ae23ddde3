// The review sheet ("评审表") of a company and year: the 110 text columns of dealer_info from one table of
// (column, control kind, caption), its load and save, and the sheet list with its submission.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

enum class SheetControl { Edit, Memo, Radio, Check };

struct SheetColumn {
    const char* Column;
    SheetControl Kind;
    const char* Caption;
    std::vector<const char*> Choices;  // radio buttons; the one caption of a check box
};

// The 110 columns in the order of the save's update.
const std::vector<SheetColumn>& SheetColumns();

// Column -> stored text.
using SheetValues = QMap<QString, QString>;

QString SheetLoadSql(const QString& SheetId);
// The update of every column (an absent value as empty), by the sheet id.
QString SheetSaveSql(const SheetValues& Values, const QString& SheetId);

struct SheetListFilter {
    QString DealerId;  // the login company; "0" lists every company's sheets
    QString Code, Name;
};
QString SheetListSql(const SheetListFilter& Filter);
// Submission marks the sheet and the sheet's own company.
QStringList SubmitSheetSql(const QString& SheetId, const QString& SheetDealerId);
