/*
 * Catches DbError and std::exception thrown by a handler and shows their message in an error box.
 */
#include "masterdata/Guarded.h"

#include "platform/ui/MessageBoxes.h"
#include "server/uWebDbTool.h"

#include <QString>
#include <exception>

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const DbError& e) {
        ui::ShowError(e.Message());
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}
