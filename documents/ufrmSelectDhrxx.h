// Transfer-taker picker ("调货人"): the live transfer takers of the company the caller names.
#pragma once

#include "forms/base/ufrmSelectGrid.h"

class TfrmSelectDhrxx : public TfrmSelectQueried {
    Q_OBJECT
public:
    explicit TfrmSelectDhrxx(QWidget* parent = nullptr);

    // Set before every ShowModal; after Accepted rsData's current row is the chosen one (field dhr).
    QString DealerId;

protected:
    QString ListSql() const override;
};

QString TransferTakerListSql(const QString& DealerId);

// Created on first use, kept until the process ends.
extern TfrmSelectDhrxx* TransferTakerPicker;
