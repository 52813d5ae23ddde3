/*
 * Registers the inbound-note record book with its list and its editor factory.
 */
#include "stock/ufrmRkdList.h"

// The factory lambda gives the list a fresh TfrmRkdEdit for each record it opens, parented to the
// widget the list passes in.
TfrmRkdList::TfrmRkdList(QWidget* owner)
    : TfrmRecordBookList(owner, InboundNoteBook(), [](QWidget* Parent) { return std::make_unique<TfrmRkdEdit>(Parent); })
{
}
