// The mobile app's catalogue (cpdl, cpzl, cpxl, cpfl, cptp) and its service packages (fwb, fwbcp): the
// statements of the class page, the class dialogs, the package page and editor, the pictures of both, and
// the feedback query over xxfk.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// Levels of the class tree.
enum class AppClassLevel { Large = 0, Mid = 1, Small = 2 };

// Small classes with their mid and large class, large classes without mid or small classes, mid classes
// without small classes; ordered for the tree walk.
QString AppClassTreeSql();
// Implant products offered to the app that no small class holds yet.
QString AppCandidatesSql();
// The products filed under a node of the given level, by position.
QString AppAssignedSql(AppClassLevel Level, const QString& Id);
// Products go after the highest position listed (0 when none): one insert each, positions After+1, ...
QStringList AppAssignSql(const QStringList& Codes, const QString& SmallClassId, int After);
QString AppRemoveSql(const QString& Code);

QString AppSmallClassSql(const QString& Id);
QString AppMidClassSql(const QString& Id);
QString AppSaveDescriptionSql(const QString& SmallClassId, const QString& Text);

struct AppClassRecord {
    QString Id;  // edit
    QString Bm, Mc;
    QString DlId, DlBm, DlMc;  // new: the large class
    QString ZlId, ZlBm, ZlMc;  // new small class: the mid class
    QString Cpsm;              // small class only
};
QString AppInsertMidClassSql(const AppClassRecord& r);
QString AppUpdateMidClassSql(const AppClassRecord& r);
QString AppInsertSmallClassSql(const AppClassRecord& r);
QString AppUpdateSmallClassSql(const AppClassRecord& r);
// "(" + code + ")" + name, as the dialogs show a class.
QString AppClassCaption(const QString& Bm, const QString& Mc);

// Pictures belong to a small class (cptp.xlid) or to a package (cptp.fwbid).
enum class AppPictureOwner { SmallClass, Package };
QString AppPicturesSql(AppPictureOwner Owner, const QString& OwnerId);
QString AppInsertPictureSql(AppPictureOwner Owner, const QString& OwnerId, const QString& ServerPath, int Position);
// The picture removed and the later ones of the same owner moved up one position; the file stays.
QStringList AppDeletePictureSql(AppPictureOwner Owner, const QString& OwnerId, const QString& PictureId, int Position);
// Folder\year\month\<number><ext>: month without a leading zero, Ext with its dot and case as typed. A Folder
// that already ends in '\' gets no second one.
QString AppPictureServerPath(const QString& Folder, const QDate& Day, const QString& Number, const QString& Ext);

// Service packages.
QString PackageTreeSql();
// The company's own packages under a large (level 0) or mid (level 1) class.
QString PackagesSql(const QString& DealerId, AppClassLevel Level, const QString& Id);
QString PackageProductsSql(const QString& PackageId);
QString PackageByIdSql(const QString& PackageId);
// Products and packages (any company, any state) holding the code; on edit the package itself left out.
QString PackageCodeCountSql(const QString& Code, const QString& OwnPackageId);

struct PackageLine {
    QString Code;
    QString Name;
    long long Quantity = 0;
};
struct PackageRecord {
    int Mode = 0;  // 0 new, 1 edit
    QString Id;
    QString DealerId;
    QString DlId, ZlId;
    QString Bm, Mc, Ggxh, Cpsm;
    std::vector<PackageLine> Lines;
};
// "编码不能为空" or "名称不能为空"; empty when both are there.
QString CheckPackageHead(const PackageRecord& r);
// "第n行，产品不能为空" or "第n行，数量不能为0" for the first line that fails; empty when all pass.
QString CheckPackageLines(const std::vector<PackageLine>& Lines);
// Header (insert, or update followed by the removal of the old lines), then the lines numbered from 1.
QStringList SavePackageSql(const PackageRecord& r);

// Feedback of every company between two dates (either may be invalid: no limit), through the linked
// order's supplier with its outside warehouse.
QString FeedbackSql(const QDate& From, const QDate& To);
