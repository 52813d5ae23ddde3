/*
 * Helpers the master-data pages call on top of their base forms: grid columns, the end of an
 * editor's save, a splitter around a grid, and filter widgets. None of them keeps state.
 */
#include "masterdata/uPageTools.h"

#include "forms/base/ufrmBaseCodeEdit.h"
#include "forms/base/ufrmBaseList.h"
#include "platform/ui/MessageBoxes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSplitter>

void AddFixedColumn(ui::DBGrid& Grid, const QString& Field, const QString& Title, int Width, bool Visible)
{
    ui::GridColumn c;
    c.FieldName = Field;
    c.Title = Title;
    c.TitleAlignment = Qt::AlignCenter;
    c.Width = Width;
    c.Visible = Visible;
    // Every fixed column is read-only, whatever the grid allows.
    c.ReadOnly = true;
    Grid.AddColumn(c);
}

void FinishRecordSave(TfrmBaseCodeEdit& Editor)
{
    ui::ShowInfo(QStringLiteral("保存成功"));
    // Mode 1 is an edit, so the editor closes with Accepted.
    if (Editor.Mode == 1) {
        Editor.accept();
        return;
    }
    // The focus moves only when the code edit is enabled, since a disabled widget cannot take it.
    if (Editor.edtBm->isEnabled()) Editor.edtBm->setFocus();
}

QSplitter* SplitBesideGrid(QWidget& Page, QWidget* Grid, QWidget* Second, Qt::Orientation Orientation)
{
    auto* layout = qobject_cast<QBoxLayout*>(Page.layout());
    const int at = layout ? layout->indexOf(Grid) : -1;
    auto* splitter = new QSplitter(Orientation, &Page);
    // When the grid is not a direct item of the page's box layout, the splitter is left unplaced
    // and the caller must place it.
    if (layout && at >= 0) {
        layout->removeWidget(Grid);
        layout->insertWidget(at, splitter, 1);
    }
    // Adding the grid to the splitter reparents it.
    splitter->addWidget(Grid);
    splitter->addWidget(Second);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

void KeepOnlyTitle(QWidget& Panel, QLabel* Title)
{
    for (QWidget* w : Panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != Title) w->hide();
}

void AddFilter(TfrmBaseGridPage& Page, const QString& Caption, QWidget* Filter)
{
    // The last item is taken to be the stretch. With a caption, the label takes the stretch's old
    // index and the filter follows at the next one.
    int at = Page.FilterLayout->count() - 1;  // before the closing stretch
    if (!Caption.isEmpty())
        Page.FilterLayout->insertWidget(at++, new QLabel(Caption, Page.Panel1));
    Page.FilterLayout->insertWidget(at, Filter);
}
