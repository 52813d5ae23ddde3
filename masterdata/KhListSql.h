// SQL of the dealer page: the region tree, the company list with its pending-price condition and region
// subtree, the client filter, the policy and review-sheet tabs, the password reset, the bulk reassignment
// and the company hierarchy.
#pragma once

#include <QString>
#include <QStringList>

QString DealerRegionTreeSql(const QString& DealerId);

struct DealerListFilter {
    bool BackOffice = false;
    QString DealerId;        // the login company
    bool PendingOnly = false;  // "价格待审"
    QString RegionId;        // the selected node ("0" the root); head office only
    QString RegionPath;      // its path ("0" the root)
};
QString DealerListSql(const DealerListFilter& Filter);

// The dataset filter of the title boxes: empty texts and 全部 leave their part out.
struct DealerClientFilter {
    QString Code, Name;
    QString Validity;  // "", "0", "1"
    QString State;     // "0" all, "1", "2", "8"
    QString Type;      // "" all, "1", "3", "5", "6"
};
QString DealerClientFilterText(const DealerClientFilter& Filter);

QStringList DealerDetailsSql(const QString& DealerId);
QString DealerPoliciesSql(const QString& DealerId);
QString DealerSheetsSql(const QString& DealerId);

struct PolicyRow {
    QString Id;
    int Year = 0;
    double Fhzb = 0, Hkzb = 0, Sszb = 0, Fl = 0;
};
QString InsertPolicySql(const QString& DealerId, const PolicyRow& Row);
QString UpdatePolicySql(const PolicyRow& Row);
QString DeletePolicySql(const QString& Id);

QString InsertSheetSql(const QString& DealerId, int Year);
QString DeleteSheetSql(const QString& Id);
QStringList ApproveSheetSql(const QString& SheetId, const QString& DealerId);

QString ResetDealerPasswordSql(const QString& DealerId, const QString& Cipher);

struct BatchUpdate {
    QString RegionId;
    QString XsjlId, DqjlId, XszjId;  // conditions, empty = any
    QString XsjlId2, XsjlMc2, DqjlId2, DqjlMc2, XszjId2, XszjMc2;  // new values, empty id = unchanged
};
// Empty when nothing is to be set.
QString BatchUpdateSql(const BatchUpdate& Update);

QString DealerHierarchySql(const QString& DealerId);
