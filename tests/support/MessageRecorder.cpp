/*
 * Records every box shown through the backend and answers questions from a FIFO queue of scripted
 * answers. Misuse becomes a non-fatal gtest failure. clear and the destructor both report answers
 * that were never used.
 */
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

const char* MessageKindName(ui::MessageKind kind)
{
    switch (kind) {
    case ui::MessageKind::Warning: return "warning";
    case ui::MessageKind::Error: return "error";
    case ui::MessageKind::Info: return "info";
    case ui::MessageKind::Question: return "question";
    }
    return "?";
}

void MessageRecorder::answer(std::initializer_list<bool> answers)
{
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const Box& b : boxes_)
        out << b.text;
    return out;
}

MessageRecorder::Box MessageRecorder::single() const
{
    if (boxes_.size() != 1) {
        ADD_FAILURE() << "expected one message box, got " << boxes_.size() << ": "
                      << texts().join(" | ").toStdString();
        // When the count is wrong, an empty Info box is returned so the caller can go on.
        return Box{ui::MessageKind::Info, {}, {}};
    }
    return boxes_.front();
}

void MessageRecorder::clear()
{
    // Leftover answers are reported before they are dropped.
    checkAnswersUsed();
    boxes_.clear();
    answers_.clear();
}

bool MessageRecorder::showMessage(ui::MessageKind kind, const QString& title, const QString& text)
{
    boxes_.push_back(Box{kind, title, text});
    // A box that is not a question returns false and consumes no answer.
    if (kind != ui::MessageKind::Question)
        return false;
    // An unscripted question is answered No.
    if (answers_.empty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void MessageRecorder::checkAnswersUsed() const
{
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted answer(s) were never asked for";
}
