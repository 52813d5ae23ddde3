// The SQL and filter texts of the selection dialogs: the master-data picker's key map, tree and record
// queries, and the product, batch, serial, consignee and document pickers' queries and filters.
// Every value goes through QuotedStr or SqlNum; table names come from the program, never from input.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The login as the pickers see it (a copy of the session globals, so the builders stay pure).
struct PickerLogin {
    QString DealerId;
    QString ParentDealerId = QStringLiteral("0");
    bool IsBackOffice = false;
    bool IsOutWarehouse = false;
};

// The session's current login.
PickerLogin CurrentPickerLogin();

// ---- master-data picker --------------------------------------------------------------------------------

// What a key sets on loading. For a key outside the map `Known` is false and only the caller's caption
// counts. "dealer" with the caption "外库" is the outside-warehouse list.
struct SelectKeyInfo {
    bool Known = false;
    QString CategoryTable;
    QString DictKey;
    QString ItemCaption;
    QString CategoryCaption;
};
// Key compared in lower case.
SelectKeyInfo SelectKeyMap(const QString& TableKey, const QString& CallerCaption);

// True for the dealer key with the caption "外库".
bool IsOutsideWarehouseList(const QString& TableKey, const QString& ItemCaption);

// "select * from dict where dictkey=" + key + " order by xh ".
QString SelectDictSql(const QString& DictKey);

// The category tree of a key (TableKey compared in lower case; CategoryTable as the key map set it).
QString SelectTreeSql(const QString& TableKey, const QString& CategoryTable, const PickerLogin& Login);

struct SelectRecordArgs {
    QString TableKey;     // as the caller set it; compared in lower case, written as given
    QString ItemCaption;  // after the key map ("外库" picks the outside-warehouse list)
    bool FavouritesOnly = false;
    bool HeadWarehousesOnly = false;
    QString HospitalId;
};
QString SelectRecordSql(const SelectRecordArgs& Args, const PickerLogin& Login);

// Adds the hospital to the company's favourites unless it is there already.
QString FavouriteHospitalSql(const QString& DealerId, const QString& HospitalId);

// ---- product picker ------------------------------------------------------------------------------------

// Large classes (block 1) and large with small classes (block 2), instruments left out.
QStringList ProductClassSql();

// The product lines of a company as numbers: "0" means all (nullopt), "1,2" gives {1, 2}. Anything that is
// not a comma-separated list of whole numbers gives an empty list (no product), never SQL text.
std::optional<std::vector<qint64>> ParseProductLines(const QString& Lines);

// "select * from cp where 1=1 " + the product-line condition + " order by bm ". An empty or malformed
// list selects no product.
QString ProductListSql(const QString& DealerProductLines);

// Where a tree node sits: the root, a large class (or the instruments node) or a small class.
enum class ProductNodeLevel { Root, LargeClass, SmallClass };
inline constexpr char16_t kInstrumentsCaption[] = u"器械产品";

// The client-side filter of the product grid; empty for no filter. A small class is taken within its
// large class (ParentCaption), since the same small class name occurs under several large classes.
QString ProductFilterText(ProductNodeLevel Level, const QString& NodeCaption, const QString& ParentCaption,
                          const QString& CodeText, const QString& NameText);

// ---- batch, serial, consignee and document pickers ------------------------------------------------------

// Batches with positive stock of one product, in one warehouse when WarehouseId is not empty.
QString BatchListSql(const QString& DealerId, const QString& ProductCode, const QString& WarehouseId);
// Serials whose stock minus issued quantity is positive; warehouse and batch when set.
QString SerialListSql(const QString& DealerId, const QString& ProductCode, const QString& WarehouseId,
                      const QString& BatchNo);
// Live consignees of one dealer.
QString ConsigneeListSql(const QString& DealerId);
// "bm LIKE '*text*'"; empty for an empty text.
QString DocumentFilterText(const QString& Text);
