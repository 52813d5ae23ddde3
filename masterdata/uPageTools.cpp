#include "masterdata/uPageTools.h"

#include "forms/base/uBaseForms.h"
#include "forms/base/ufrmBaseCodeEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QHBoxLayout>
#include <QToolButton>

QToolButton* InsertToolButton(QWidget* Toolbar, int Index, const QString& Caption, std::function<void()> Handler)
{
    auto* b = new QToolButton(Toolbar);
    b->setText(Caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    static_cast<QHBoxLayout*>(Toolbar->layout())->insertWidget(Index, b);
    QObject::connect(b, &QToolButton::clicked, b, [h = std::move(Handler)] { Guarded(h); });
    return b;
}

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
