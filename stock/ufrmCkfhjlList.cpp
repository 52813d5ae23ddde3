/*
 * The outbound review record book list with its editor.
 */
#include "stock/ufrmCkfhjlList.h"

TfrmCkfhjlList::TfrmCkfhjlList(QWidget* owner)
    : TfrmRecordBookList(owner, OutboundReviewBook(), [](QWidget* Parent) { return std::make_unique<TfrmCkfhjlEdit>(Parent); })
{
}
