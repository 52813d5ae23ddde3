// QMessageBox backend and the title that the boxes carry.
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <optional>

namespace ui {
namespace {

// Default backend: a modal QMessageBox on the active window, with an icon chosen by kind.
class QtMessageBackend : public MessageBackend {
public:
    bool showMessage(MessageKind kind, const QString& title, const QString& text) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(text);
        switch (kind) {
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Info: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Question: box.setIcon(QMessageBox::Question); break;
        }
        if (kind == MessageKind::Question) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        // exec() returns the button pressed; only a question box has Yes, so every other kind
        // returns false.
        return box.exec() == QMessageBox::Yes;
    }
};

QtMessageBackend& qtBackend()
{
    // The function-local static is built on first use and lives until the program ends.
    static QtMessageBackend backend;
    return backend;
}

// A null backend means the Qt one; an unset title means the caption comes from the program file's
// name.
MessageBackend* g_backend = nullptr;
std::optional<QString> g_title;

}  // namespace

MessageBackend* SetMessageBackend(MessageBackend* backend)
{
    // Taken through CurrentMessageBackend, so the value returned is never null: the Qt backend
    // when none was installed.
    MessageBackend* previous = CurrentMessageBackend();
    g_backend = backend;
    return previous;
}

MessageBackend* CurrentMessageBackend()
{
    return g_backend ? g_backend : &qtBackend();
}

QString ApplicationTitle()
{
    if (g_title)
        return *g_title;
    // Without an application object there is no program path, so the caption is empty.
    if (!QCoreApplication::instance())
        return {};
    // completeBaseName drops only the last suffix: "/opt/erp.bin.exe" gives "erp.bin".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void SetApplicationTitle(const QString& title)
{
    g_title = title;
}

bool ShowMessageBox(MessageKind kind, const QString& title, const QString& text)
{
    return CurrentMessageBackend()->showMessage(kind, title, text);
}

void ShowWarning(const QString& Text)
{
    ShowMessageBox(MessageKind::Warning, ApplicationTitle(), Text);
}

void ShowError(const QString& Text)
{
    ShowMessageBox(MessageKind::Error, ApplicationTitle(), Text);
}

void ShowInfo(const QString& Text)
{
    ShowMessageBox(MessageKind::Info, ApplicationTitle(), Text);
}

bool AskYesNo(const QString& Text)
{
    return ShowMessageBox(MessageKind::Question, QString::fromUtf16(kQuestionTitle), Text);
}

}  // namespace ui
