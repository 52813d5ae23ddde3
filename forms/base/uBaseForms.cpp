#include "forms/base/uBaseForms.h"

#include "platform/data/Query.h"
#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QDialog>

void BindTitleClick(ui::DBGrid& Grid)
{
    const bool server = qobject_cast<data::Query*>(Grid.DataSet()) != nullptr;
    Grid.SetTitleSortMode(server ? ui::TitleSortMode::Server : ui::TitleSortMode::Memory);
}

namespace {
ModalRunner& modalRunner()
{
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
    if (!categoryPicker())
        return std::nullopt;
    return categoryPicker()(TableKey, ItemCaption);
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
