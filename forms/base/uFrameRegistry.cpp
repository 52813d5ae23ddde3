// Registry of the frame classes and modal forms reachable from the function catalogue.
#include "forms/base/uFrameRegistry.h"

#include <QHash>

namespace {

// Built on first use, so registrations made during start-up do not depend on when globals are
// initialised.
QHash<QString, FrameFactory>& frames()
{
    static QHash<QString, FrameFactory> map;
    return map;
}

QHash<QString, ModalOpener>& modals()
{
    static QHash<QString, ModalOpener> map;
    return map;
}

QHash<QString, DocumentEditorOpener>& editors()
{
    static QHash<QString, DocumentEditorOpener> map;
    return map;
}

}  // namespace

void RegisterDocumentEditor(const QString& className, DocumentEditorOpener open)
{
    // Keys are lower-cased, so lookups ignore case; registering the same name again replaces the
    // opener.
    editors()[className.toLower()] = std::move(open);
}

// Returns false without calling anything when the class is unknown.
bool OpenDocumentEditor(const QString& className, int Lx, int Mode, const QString& VoucherId)
{
    const auto it = editors().constFind(className.toLower());
    if (it == editors().constEnd())
        return false;
    (*it)(Lx, Mode, VoucherId);
    return true;
}

namespace {

// A single slot holding the preparation for the editor currently being opened.
DocumentEditorPreparation& pendingPreparation()
{
    static DocumentEditorPreparation p;
    return p;
}

}  // namespace

bool OpenDocumentEditor(const QString& className, int Lx, int Mode, const QString& VoucherId,
                        DocumentEditorPreparation Prepare)
{
    pendingPreparation() = std::move(Prepare);
    struct Clear {
        // Empties the slot when the open returns or throws, so a preparation that was never taken
        // cannot reach a later editor.
        ~Clear() { pendingPreparation() = nullptr; }
    } clear;
    return OpenDocumentEditor(className, Lx, Mode, VoucherId);
}

void PrepareDocumentEditor(QDialog& Editor)
{
    // Moved out and then reset explicitly, so it runs at most once per open.
    DocumentEditorPreparation p = std::move(pendingPreparation());
    pendingPreparation() = nullptr;
    if (p)
        p(Editor);
}

void RegisterFrameClass(const QString& className, FrameFactory make)
{
    frames()[className.toLower()] = std::move(make);
}

void RegisterModalForm(const QString& className, ModalOpener open)
{
    modals()[className.toLower()] = std::move(open);
}

bool IsFrameRegistered(const QString& className)
{
    return frames().contains(className.toLower());
}

bool IsModalFormRegistered(const QString& className)
{
    return modals().contains(className.toLower());
}

QWidget* CreateRegisteredFrame(const QString& className, QWidget* owner)
{
    const auto it = frames().constFind(className.toLower());
    return it == frames().constEnd() ? nullptr : (*it)(owner);
}

bool OpenRegisteredModalForm(const QString& className)
{
    const auto it = modals().constFind(className.toLower());
    if (it == modals().constEnd())
        return false;
    (*it)();
    return true;
}

bool OpenVoucherView(const QString& className, const QString& voucherId, int kind)
{
    // Mode 2 is the read-only view.
    return OpenDocumentEditor(className, kind, 2, voucherId);
}

QString FrameClassName(const QWidget* frame)
{
    // A null frame gives an empty name.
    return frame ? QString::fromLatin1(frame->metaObject()->className()) : QString();
}
