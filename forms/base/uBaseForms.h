// What every page base and editor shares: title-click sorting bound to a grid, the modal showing of
// editors (replaceable so that tests drive the dialogs), the category picker of the code editors, and the
// guard that shows a handler's failure in an error box.
#pragma once

#include "platform/ui/DBGrid.h"

#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QLabel;
class QToolButton;
class QWidget;

// Title clicks of Grid sort its dataset: a server query up, down, unsorted; an in-memory table up, down, then
// up again without a marker. Bound by every base to its grid; subclasses bind their further grids.
void BindTitleClick(ui::DBGrid& Grid);

// Shows an editor modally and returns its result (QDialog::exec by default). Tests install a runner that
// fills and confirms the dialog instead; returns the runner it replaces.
using ModalRunner = std::function<int(QDialog& Dialog)>;
ModalRunner SetModalRunner(ModalRunner Runner);
int ShowModal(QDialog& Dialog);

// The category picked by the code editors' category buttons (a one-use master-data picker in SelectMode 0).
struct PickedCategory {
    QString Id;
    QString Path;
    QString Mc;
};
// Asks for a category of TableKey; nullopt when cancelled. By default a one-use TfrmSelectBaseCode in
// SelectMode 0; tests install their own.
using CategoryPicker = std::function<std::optional<PickedCategory>(const QString& TableKey, const QString& ItemCaption)>;
CategoryPicker SetCategoryPicker(CategoryPicker Picker);
std::optional<PickedCategory> PickCategory(const QString& TableKey, const QString& ItemCaption);

// Runs a button handler; a server failure (or any other exception) is shown with ShowError and ends it.
void Guarded(const std::function<void()>& Handler);

// The rule of every editor's save: Send (the request of the save batch) runs with SaveButton disabled; a
// failure is shown as Guarded shows it, and the editor is left as it stands, with everything typed, to be
// saved again. SaveButton gets its former state back either way. True when Send went through; the caller
// closes or resets the editor only then.
bool SaveBatch(QWidget* SaveButton, const std::function<void()>& Send);

// The white toolbar row of the pages, its text buttons (inserted at Index; -1 or past the end: after the
// others, before the closing stretch) and the centred bold title label.
QWidget* NewToolbar(QWidget* Parent);
QToolButton* AddToolButton(QWidget* Toolbar, const QString& Caption, int Index = -1);
QLabel* NewTitleLabel(const QString& Caption, QWidget* Parent);
