// SQL of the region, province, hospital and doctor pages: the trees, the hospital lists by region, the
// region editor's parent choice, the region move and delete guard, and the hospital save.
#pragma once

#include <QString>
#include <QStringList>

// The regions of every company (hospital page), of the company (province page, all levels), and of every
// company for the doctor page.
QString AllRegionsTreeSql();
QString CompanyRegionsSql(const QString& DealerId);
QString DoctorPageRegionsSql();

// Live hospitals of the region and every region below it, by code; the root ("0") or no selection yet (empty
// path) lists every hospital. NameFilter (blank: none) is matched anywhere in the name.
QString HospitalsOfRegionSql(const QString& RegionId, const QString& RegionPath, const QString& NameFilter);
// The doctor page's hospitals of a region subtree, optionally only the company's usual ones.
QString DoctorPageHospitalsSql(const QString& RegionId, const QString& RegionPath, bool UsualOnly,
                               const QString& DealerId);
QString CompanyDoctorsSql(const QString& DealerId, const QString& HospitalId);

// The live regions of the company on the level of ParentId (its siblings and itself).
QString ParentChoicesSql(const QString& ParentId, const QString& DealerId);

// Saving a region. NewPath and OldPath are the region's own sjids before and after (the parent's path);
// moving it carries every region, hospital, doctor, province and dealer below it to the new path.
struct RegionRow {
    QString Id;
    QString Bm;
    QString Mc;
    QString ParentId;
    QString ParentPath;  // the region's sjids
};
QStringList RegionMoveSql(const QString& RegionId, const QString& OldSjids, const QString& NewSjids);
QStringList UpdateRegionSql(const RegionRow& Row, const QString& OldSjids);

// How many live dealers, hospitals and provinces name the region (one row, column cnt).
QString RegionUseCountSql(const QString& RegionId);

// Hospitals: the name test (ExceptId empty for a new hospital) and the save.
struct HospitalRow {
    QString Id;
    QString Bm;
    QString Mc;
    QString Dj;
    QString Xz;
    QString RegionId;
    QString RegionPath;  // the hospital's sjids: the region's path + "." + region id
    QString RegionName;
};
QString HospitalNameCountSql(const QString& Name, const QString& ExceptId);
QString InsertHospitalSql(const QString& DealerId, const HospitalRow& Row);
QString UpdateHospitalSql(const HospitalRow& Row);
QStringList HospitalLoadSql(const QString& Id);
