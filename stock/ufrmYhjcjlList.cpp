/*
 * Registers the maintenance-check record book with its list and its editor factory.
 */
#include "stock/ufrmYhjcjlList.h"

// The factory builds a new TfrmYhjcjlEdit each time the list opens a record.
TfrmYhjcjlList::TfrmYhjcjlList(QWidget* owner)
    : TfrmRecordBookList(owner, MaintenanceCheckBook(), [](QWidget* Parent) { return std::make_unique<TfrmYhjcjlEdit>(Parent); })
{
}
