#include "masterdata/uPageTools.h"

#include "forms/base/ufrmBaseCodeEdit.h"
#include "platform/ui/MessageBoxes.h"

void AddFixedColumn(ui::DBGrid& Grid, const QString& Field, const QString& Title, int Width, bool Visible)
{
    ui::GridColumn c;
    c.FieldName = Field;
    c.Title = Title;
    c.TitleAlignment = Qt::AlignCenter;
    c.Width = Width;
    c.Visible = Visible;
    c.ReadOnly = true;
    Grid.AddColumn(c);
}

void FinishRecordSave(TfrmBaseCodeEdit& Editor)
{
    ui::ShowInfo(QStringLiteral("保存成功"));
    if (Editor.Mode == 1) {
        Editor.accept();
        return;
    }
    if (Editor.edtBm->isEnabled()) Editor.edtBm->setFocus();
}
