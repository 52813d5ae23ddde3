// Runs a button's handler so that a server failure (or a cipher error) ends as the error box the
// application shows for an uncaught exception, instead of unwinding through Qt's event dispatch.
#pragma once

#include <functional>

void RunGuarded(const std::function<void()>& handler);
