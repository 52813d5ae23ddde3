// Answers every modal dialog the handlers show with a script, for the scope's lifetime.
#pragma once

#include "forms/base/uBaseForms.h"

class ModalScript {
public:
    explicit ModalScript(ModalRunner runner) : previous_(SetModalRunner(std::move(runner))) {}
    ~ModalScript() { SetModalRunner(previous_); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

private:
    ModalRunner previous_;
};
