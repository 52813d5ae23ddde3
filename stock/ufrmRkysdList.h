// The record book 入库验收单 (inbound acceptance): the list with the record print on its stored layout.
#pragma once

#include "stock/uRecordBook.h"

class TfrmRkysdEdit : public TfrmRecordBookEdit {
    Q_OBJECT
public:
    explicit TfrmRkysdEdit(QWidget* parent = nullptr) : TfrmRecordBookEdit(parent, InboundAcceptanceBook()) {}
};

class TfrmRkysdList : public TfrmRecordBookList {
    Q_OBJECT
public:
    explicit TfrmRkysdList(QWidget* owner = nullptr);
};
