/*
 * Relabels the inherited code page's buttons and title for departments and salesmen, and deletes
 * its export button.
 */
#include "masterdata/ufrmBmYwy.h"

#include <QLabel>

TfrmBmYwy::TfrmBmYwy(QWidget* owner) : TfrmBaseCode(owner)
{
    btnNewCls->setText(QStringLiteral("新增部门"));
    btnNewDtl->setText(QStringLiteral("新增业务员"));
    delete btnExp.data();
    lblTitle->setText(QStringLiteral("业务员管理"));
}
