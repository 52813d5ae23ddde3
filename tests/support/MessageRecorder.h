// Message-box backend for tests: records every box and answers questions from a script, so any handler
// runs headless. Installed for its lifetime; an unscripted question or an unused answer fails the test.
#pragma once

#include "platform/ui/MessageBoxes.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <initializer_list>
#include <vector>

class MessageRecorder : public ui::MessageBackend {
public:
    struct Box {
        ui::MessageKind kind;
        QString title;
        QString text;
    };

    // Inline so that the backend switch is linked from the test itself.
    MessageRecorder() : previous_(ui::SetMessageBackend(this)) {}
    ~MessageRecorder() override
    {
        ui::SetMessageBackend(previous_);
        checkAnswersUsed();
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Queues the answers of the next questions, in order (true = Yes).
    void answer(std::initializer_list<bool> answers);

    const std::vector<Box>& boxes() const { return boxes_; }
    QStringList texts() const;
    // The only box shown; fails the test when there was not exactly one.
    Box single() const;
    void clear();

    bool showMessage(ui::MessageKind kind, const QString& title, const QString& text) override;

private:
    void checkAnswersUsed() const;

    ui::MessageBackend* previous_;
    std::vector<Box> boxes_;
    std::deque<bool> answers_;
};

const char* MessageKindName(ui::MessageKind kind);
