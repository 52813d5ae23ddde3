// The record book 入库单 (inbound notes): the list and its signed print.
#pragma once

#include "stock/uRecordBook.h"

class TfrmRkdEdit : public TfrmRecordBookEdit {
    Q_OBJECT
public:
    explicit TfrmRkdEdit(QWidget* parent = nullptr) : TfrmRecordBookEdit(parent, InboundNoteBook()) {}
};

class TfrmRkdList : public TfrmRecordBookList {
    Q_OBJECT
public:
    explicit TfrmRkdList(QWidget* owner = nullptr);
};
