// Drill-down from a summary page to its detail page: the main window's page of the detail class is reused
// when one is open, else a new page gets a new detail frame with the caption and the hint caption + key.
#pragma once

#include "forms/main/ufrmMain.h"

template <class Detail>
Detail* DrillDownPage(const QString& caption, const QString& key)
{
    if (!frmMain) return nullptr;
    if (frmMain->FindPage(QString::fromLatin1(Detail::staticMetaObject.className())))
        if (auto* open = qobject_cast<Detail*>(frmMain->pgmain->ActivePage()->Frame())) return open;
    TTabSheet* sheet = frmMain->NewTabSheet();
    auto* detail = new Detail(sheet);
    sheet->SetFrame(detail);
    sheet->SetCaption(caption);
    sheet->Hint = caption + key;
    try {
        detail->initialize();
    } catch (...) {
        delete sheet;  // no half-built page is left behind
        throw;
    }
    return detail;
}
