// The record book 出库复核记录 (outbound review records): the list and its print with the review items.
#pragma once

#include "stock/uRecordBook.h"

class TfrmCkfhjlEdit : public TfrmRecordBookEdit {
    Q_OBJECT
public:
    explicit TfrmCkfhjlEdit(QWidget* parent = nullptr) : TfrmRecordBookEdit(parent, OutboundReviewBook()) {}
};

class TfrmCkfhjlList : public TfrmRecordBookList {
    Q_OBJECT
public:
    explicit TfrmCkfhjlList(QWidget* owner = nullptr);
};
