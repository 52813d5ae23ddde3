// The record book 报废单 (scrap notes) with their lines: the list with the note print on its stored layout.
#pragma once

#include "stock/uRecordBook.h"

class TfrmBfdEdit : public TfrmRecordBookEdit {
    Q_OBJECT
public:
    explicit TfrmBfdEdit(QWidget* parent = nullptr) : TfrmRecordBookEdit(parent, ScrapNoteBook()) {}
};

class TfrmBfdList : public TfrmRecordBookList {
    Q_OBJECT
public:
    explicit TfrmBfdList(QWidget* owner = nullptr);
};
