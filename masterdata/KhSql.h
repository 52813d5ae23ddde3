// The dealer row and what is written with it: one table of the dealer columns (control, kind, caption, load
// fallback, save default) from which the editor loads, saves and the save statements are generated.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// How a column is shown in the editor.
enum class KhControl {
    None,     // not on the form (id, flbz, dlmm, tbbz)
    Edit,     // text edit
    Memo,     // memo, its whole text
    Combo,    // drop-down of (caption, value) entries; stores the value
    Lookup,   // one part of a picker edit (Part says which)
    Date,     // date edit, stored "yyyyMMdd"
    Numeric,  // numeric edit, 3 decimals
};
enum class KhPart { Text, Sid, Bm, Mc };
// How a value enters the statement.
enum class KhSqlKind { Text, Number, Date };

struct KhComboEntry {
    const char* Caption;
    const char* Value;
};

struct KhColumn {
    const char* Column;   // dealer column
    const char* Control;  // object name of the editor's widget
    KhControl Kind;
    KhPart Part;
    KhSqlKind Sql;
    const char* Caption;
    std::vector<KhComboEntry> Entries;  // fixed entries of a combo (the price-class combos are filled at load)
    const char* LoadFallback;           // combo value chosen when the stored one matches no entry; nullptr: none
    const char* SaveDefault;            // written when the control holds nothing (no selection, empty number)
};

// Every column the editor writes, in the order of the insert statement.
const std::vector<KhColumn>& DealerColumns();
const KhColumn* FindDealerColumn(const QString& Column);

// Column -> value as text: dates "yyyyMMdd" (empty = none), numbers as typed numerals.
using DealerRecord = QMap<QString, QString>;

// The value of one column as it enters SQL: a quoted literal, a numeral (fwfl and jckced rounded half to
// even at the third decimal; empty = the save default, else 0), to_date(...) or NULL for an empty date.
QString DealerValueSql(const KhColumn& Column, const QString& Value);

// The rounding of fwfl and jckced.
double RoundRate(double Value);

struct NewDealerBatch {
    DealerRecord Record;  // id filled
    QString Cipher;       // DesEncryptHex of the code under the password key
    QString AdminCode;    // the operator code a new company's administrator gets
};
// Insert of the dealer (flbz 0, tbbz 0, dlmm the cipher), its first review sheet (id = did = the new id),
// default warehouse "00" and administrator operator.
QStringList NewDealerSql(const NewDealerBatch& Batch);
// Update of the dealer (every column but id, flbz, dlmm; tbbz 0), then the gldmc cascade.
QStringList EditDealerSql(const DealerRecord& Record);

// The code test: count of other rows with the code (ExcludeId empty for a new dealer).
QString DealerCodeCountSql(const QString& Code, const QString& ExcludeId);

// The rows of the in-memory tabs that the save rewrites.
struct KhDiscountRow {
    QString Abc;
    double Zk = 0;
    double Dszk = 0;
};
struct KhClassRow {
    QString Dl;  // empty for bkdgcp
    QString Xl;
};
struct DealerTabRows {
    QString CompanyId;  // the login company (did of bkdgcp/dxcp)
    QString DealerId;
    std::vector<QString> Blocked;      // small classes not to be ordered
    std::vector<KhClassRow> Consigned;  // (dl, xl) on consignment
    std::vector<KhDiscountRow> Zk;      // head-office discounts
    std::vector<KhDiscountRow> Zk2;     // outside-warehouse discounts
    bool ExistingDealer = false;        // deletes the old bkdgcp/dxcp rows first
};
QStringList DealerTabSql(const DealerTabRows& Rows);

// The nine statements of an existing dealer's load (Id the dealer, Co the login company).
QStringList DealerLoadSql(const QString& Id, const QString& Co);
// The three statements of a new dealer's load.
QStringList NewDealerLoadSql(const QString& Co);
QString ConsignmentClassesSql(const QString& Id, const QString& Co);
QString ProductPricesSql(const QString& Id);
QString OutsideWarehousesSql(const QString& Id);

// Direct statements of the price and outside-warehouse tabs (Dealer the edited dealer).
QString DeletePriceSql(const QString& Dealer, const QString& Code);
QString ApprovePricesSql(const QString& Dealer);
QString PriceCountSql(const QString& Dealer, const QString& Code);
// Price rounded to 2 decimals.
QString InsertPriceSql(const QString& Dealer, const QString& Code, double Price);
QString UpdatePriceSql(const QString& Dealer, const QString& Code, double Price);
QString AddOutsideWarehouseSql(const QString& Dealer, const QString& WarehouseId);
QString RemoveOutsideWarehouseSql(const QString& Dealer, const QString& WarehouseId);
QString RegionSql(const QString& RegionId);
