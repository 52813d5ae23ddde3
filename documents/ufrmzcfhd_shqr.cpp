// The receipt list of the head office's shipments.
#include "documents/ufrmzcfhd_shqr.h"

Tfrmzcfhd_shqr::Tfrmzcfhd_shqr(QWidget* owner)
    : TShdReceiptList(owner, Page::HeadOffice, QStringLiteral("总仓发货单收货确认"), QStringLiteral("未确认")) {}
