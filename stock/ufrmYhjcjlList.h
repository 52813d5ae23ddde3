// The record book 养护检查记录 (maintenance-check records): the list and its print.
#pragma once

#include "stock/uRecordBook.h"

class TfrmYhjcjlEdit : public TfrmRecordBookEdit {
    Q_OBJECT
public:
    explicit TfrmYhjcjlEdit(QWidget* parent = nullptr) : TfrmRecordBookEdit(parent, MaintenanceCheckBook()) {}
};

class TfrmYhjcjlList : public TfrmRecordBookList {
    Q_OBJECT
public:
    explicit TfrmYhjcjlList(QWidget* owner = nullptr);
};
