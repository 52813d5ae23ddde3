// SQL of the operator page, its editor and the password change: operators of a company, their menu rights
// (xtcd entries granted through czyqx) and their password ciphers. Values enter through QuotedStr.
#pragma once

#include "common/PublicSql.h"

#include <QString>
#include <QStringList>
#include <vector>

// The company's ordinary operators (no administrators, not "tsczy"), by code.
QString SelectOperatorsSql(const QString& DealerId);
// One operator's row.
QString SelectOperatorSql(const QString& OperatorId);

// Every menu entry with the operator's grant (czyid empty when not granted); entries whose code begins
// with "99" only for the head office.
QString SelectRightsSql(const QString& OperatorId, bool IsBackOffice);

// One row of the rights query, in code order.
struct MenuEntry {
    QString bm;
    QString mc;
    bool granted = false;
};
// The rights tree: a two-character code opens a group; a longer code that contains the current group's
// code becomes its child; a longer code under no group is left out.
struct RightsGroup {
    MenuEntry group;
    std::vector<MenuEntry> items;
};
std::vector<RightsGroup> BuildRightsTree(const std::vector<MenuEntry>& rows);
// "【0101】仓库设置" and back: the code between the brackets (empty when the text has none).
QString RightsNodeText(const MenuEntry& e);
QString RightsNodeCode(const QString& NodeText);

// The operator's grants replaced by the checked codes, in order.
QStringList SaveRightsSql(const QString& OperatorId, const QStringList& CheckedCodes);

// The password reset to the operator's code, with its log line ("操作员重置密码").
QStringList ResetPasswordSql(const QString& OperatorId, const QString& CodeCipher, const SysLogEntry& Log);

// The logged-in operator's new password, with its log line ("修改密码").
QStringList ChangePasswordSql(const QString& OperatorId, const QString& NewCipher, const SysLogEntry& Log);

// "cnt" of the company's rows (deleted ones included) that already carry Code; in edit mode the edited row
// itself is left out.
QString OperatorCodeCountSql(const QString& DealerId, const QString& Code, int Mode, const QString& RecordId);

// The first refusal before the uniqueness query: empty trimmed code, then empty trimmed name.
QString CheckOperator(const QString& Caption, const QString& Code, const QString& Name);

// An operator as the editor saves it; code and name as typed.
struct OperatorRecord {
    int Mode = 0;  // 0 new, 1 edit
    QString TableName = QStringLiteral("czy");
    QString RecordId;
    QString DealerId;
    QString Code;
    QString Name;
    QString CategoryId;
    QString CategoryPath;
    QString CodeCipher;  // new operators: the password cipher of their code
};
// Insert ("新增操作员") or update ("修改操作员") with its log line.
QStringList SaveOperatorSql(const OperatorRecord& r, const SysLogEntry& Log);
