// The program's four message boxes. Every user message goes through them; the backend that shows them is
// replaceable, so tests record the boxes and answer the questions from a script.
#pragma once

#include <QString>

namespace ui {

enum class MessageKind { Warning, Error, Info, Question };

// Shows one box. For a question the result is true for Yes; for the other kinds it is ignored.
class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    virtual bool showMessage(MessageKind kind, const QString& title, const QString& text) = 0;
};

// Installs a backend (nullptr restores the QMessageBox one); returns the one it replaces.
MessageBackend* SetMessageBackend(MessageBackend* backend);
MessageBackend* CurrentMessageBackend();

// Caption of warning, error and information boxes: the program file's base name until SetApplicationTitle.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Question boxes carry this fixed caption.
inline constexpr char16_t kQuestionTitle[] = u"询问";

void ShowWarning(const QString& Text);
void ShowError(const QString& Text);
void ShowInfo(const QString& Text);
// Yes and No buttons; true for Yes.
bool AskYesNo(const QString& Text);

// A box with its own caption, for the few messages that do not carry the application title.
bool ShowMessageBox(MessageKind kind, const QString& title, const QString& text);

}  // namespace ui
