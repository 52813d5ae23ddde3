// The frame classes the function catalogue can open, by class name (compared ignoring case), and the
// modal forms it can show. Each subsystem registers its own classes once at start-up
// (e.g. RegisterMasterdataFrames()); the main window looks them up when an item is clicked.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>

// Makes the frame with its page as owner and parent, fully set up (fields set, initialize() run).
using FrameFactory = std::function<QWidget*(QWidget* owner)>;
// Creates, shows modally and frees a form.
using ModalOpener = std::function<void()>;

void RegisterFrameClass(const QString& className, FrameFactory make);
void RegisterModalForm(const QString& className, ModalOpener open);

// Modal document editors that serve several kinds, opened by lists and reports of any folder: the opener
// gives the kind (Lx), the mode (0 new, 1 edit, 2 view) and, for modes 1 and 2, the document id; the
// editor is created, shown modally and freed before this returns.
using DocumentEditorOpener = std::function<void(int Lx, int Mode, const QString& VoucherId)>;
void RegisterDocumentEditor(const QString& className, DocumentEditorOpener open);
// False when no such editor is registered.
bool OpenDocumentEditor(const QString& className, int Lx, int Mode, const QString& VoucherId);
// The same with a preparation of the editor after its fields are set and before it is shown (a field the
// opener fixes, such as a locked month): the editor's opener hands its form to PrepareDocumentEditor.
using DocumentEditorPreparation = std::function<void(QDialog& Editor)>;
bool OpenDocumentEditor(const QString& className, int Lx, int Mode, const QString& VoucherId,
                        DocumentEditorPreparation Prepare);
// Called by a registered opener before it shows its form: runs the pending preparation, if any, once.
void PrepareDocumentEditor(QDialog& Editor);

bool IsFrameRegistered(const QString& className);
bool IsModalFormRegistered(const QString& className);

// nullptr when the class is not registered.
QWidget* CreateRegisteredFrame(const QString& className, QWidget* owner);
// False when the form is not registered.
bool OpenRegisteredModalForm(const QString& className);

// A registered document editor opened read-only (Mode 2), as the reports open the row's document.
// False when no editor of that class is registered (yet).
bool OpenVoucherView(const QString& className, const QString& voucherId, int kind);

// The class name a page is identified by: the frame's meta-object class name ("TfrmCzy").
QString FrameClassName(const QWidget* frame);

// Registers T (a QWidget with Q_OBJECT, constructible from its owner) under its own class name. When T has an
// initialize() member it is called after construction (two-phase set-up).
template <class T>
void RegisterFrame()
{
    RegisterFrameClass(QString::fromLatin1(T::staticMetaObject.className()), [](QWidget* owner) -> QWidget* {
        auto* frame = new T(owner);
        if constexpr (requires { frame->initialize(); })
            frame->initialize();
        return frame;
    });
}

int ShowModal(QDialog& Dialog);  // uBaseForms.h

// Registers T (a modal editor on TfrmBaseVouch) as the document editor of its class name: the opener sets
// Mode, VoucherId and the kind field (Lx) where it has one, shows it modally and frees it.
template <class T>
void RegisterDocumentEditorOf()
{
    RegisterDocumentEditor(QString::fromLatin1(T::staticMetaObject.className()),
                           [](int Lx, int Mode, const QString& VoucherId) {
                               T form;
                               form.Mode = Mode;
                               form.VoucherId = VoucherId;
                               if constexpr (requires { form.Lx = Lx; })
                                   form.Lx = Lx;
                               PrepareDocumentEditor(form);
                               ShowModal(form);
                           });
}
