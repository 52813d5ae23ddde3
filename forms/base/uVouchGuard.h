// How the editors' event handlers end when they fail: the failure's message in the error box, as the
// application shows an exception that reaches it; an Abort (a row rule that has already spoken) silently.
// Qt must never see an exception leave a slot or an event handler.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/ui/MessageBoxes.h"

#include <exception>

template <class Handler>
void RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (const data::Abort&) {
    } catch (const std::exception& e) {
        ui::ShowError(QString::fromUtf8(e.what()));
    }
}
