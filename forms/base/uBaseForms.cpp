/*
 * Shared page helpers. Modal showing and category picking go through function-static hooks: when a
 * hook is empty, ShowModal runs exec and PickCategory opens a one-use TfrmSelectBaseCode. Guarded
 * turns DbError and std::exception into an error box, and SaveBatch uses it around a save with the
 * button disabled. The toolbar helpers keep a stretch as the last layout item.
 */
#include "forms/base/uBaseForms.h"

#include "forms/base/ufrmSelectBaseCode.h"
#include "platform/data/Query.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

void BindTitleClick(ui::DBGrid& Grid)
{
    // Only a data::Query is sorted by the server; any other dataset is sorted in memory.
    const bool server = qobject_cast<data::Query*>(Grid.DataSet()) != nullptr;
    Grid.SetTitleSortMode(server ? ui::TitleSortMode::Server : ui::TitleSortMode::Memory);
}

namespace {
ModalRunner& modalRunner()
{
    // A function-local static is built on first use, so a hook can be installed from any
    // translation unit's start-up.
    static ModalRunner runner;
    return runner;
}
CategoryPicker& categoryPicker()
{
    static CategoryPicker picker;
    return picker;
}
}  // namespace

ModalRunner SetModalRunner(ModalRunner Runner)
{
    // The previous hook is returned so a test can put it back; installing an empty function
    // restores the default path.
    return std::exchange(modalRunner(), std::move(Runner));
}

int ShowModal(QDialog& Dialog)
{
    if (modalRunner())
        return modalRunner()(Dialog);
    return Dialog.exec();
}

CategoryPicker SetCategoryPicker(CategoryPicker Picker)
{
    return std::exchange(categoryPicker(), std::move(Picker));
}

std::optional<PickedCategory> PickCategory(const QString& TableKey, const QString& ItemCaption)
{
    if (categoryPicker())
        return categoryPicker()(TableKey, ItemCaption);
    // A picker for this one use, freed in every case.
    TfrmSelectBaseCode picker;
    picker.TableKey = TableKey;
    picker.ItemCaption = ItemCaption;
    picker.SelectMode = 0;
    if (picker.ShowModal() != QDialog::Accepted)
        return std::nullopt;
    return PickedCategory{picker.ResultId, picker.ResultPath, picker.ResultMc};
}

void Guarded(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const DbError& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}

bool SaveBatch(QWidget* SaveButton, const std::function<void()>& Send)
{
    // The QPointer turns null if Send destroys the button, so the restore is skipped.
    const QPointer<QWidget> button(SaveButton);
    // The former state is kept, so a button that was already disabled stays disabled after the
    // save.
    const bool wasEnabled = button && button->isEnabled();
    if (button)
        button->setEnabled(false);
    bool sent = false;
    Guarded([&] {
        Send();
        // sent becomes true only when Send returns without throwing.
        sent = true;
    });
    if (button)
        button->setEnabled(wasEnabled);
    return sent;
}

QWidget* NewToolbar(QWidget* Parent)
{
    auto* bar = new QWidget(Parent);
    bar->setObjectName(QStringLiteral("RzToolbar1"));
    // The id selector paints only the bar, not the buttons inside it.
    bar->setStyleSheet(QStringLiteral("#RzToolbar1 { background: white; }"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->addStretch();
    return bar;
}

QToolButton* AddToolButton(QWidget* Toolbar, const QString& Caption, int Index)
{
    auto* b = new QToolButton(Toolbar);
    b->setText(Caption);
    b->setFocusPolicy(Qt::NoFocus);  // the tree or grid keeps the focus the handlers look at
    auto* row = static_cast<QHBoxLayout*>(Toolbar->layout());
    // The stretch stays last whatever the index: buttons past the end go after the others.
    const int last = row->count() - 1;
    row->insertWidget(Index < 0 || Index > last ? last : Index, b);
    return b;
}

QLabel* NewTitleLabel(const QString& Caption, QWidget* Parent)
{
    auto* label = new QLabel(Caption, Parent);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
