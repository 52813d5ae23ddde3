/*
 * Transfer-taker picker: its list query returns the DHRXX rows of the company DealerId whose scbz
 * is null or 0.
 */
#include "documents/ufrmSelectDhrxx.h"

#include "common/SqlText.h"

TfrmSelectDhrxx* TransferTakerPicker = nullptr;

TfrmSelectDhrxx::TfrmSelectDhrxx(QWidget* parent)
    : TfrmSelectQueried(parent, QStringLiteral("选择调货人信息"), QStringLiteral("DHR_LIST"), QStringLiteral("请选择调货人信息")) {}

QString TransferTakerListSql(const QString& DealerId) {
    return QStringLiteral("SELECT * FROM DHRXX WHERE nvl(scbz, 0) = 0 and DID=") + QuotedStr(DealerId);
}

QString TfrmSelectDhrxx::ListSql() const { return TransferTakerListSql(DealerId); }
