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

bool IsFrameRegistered(const QString& className);
bool IsModalFormRegistered(const QString& className);

// nullptr when the class is not registered.
QWidget* CreateRegisteredFrame(const QString& className, QWidget* owner);
// False when the form is not registered.
bool OpenRegisteredModalForm(const QString& className);

// Document editors opened read-only from the reports: the viewer creates the editor, sets Mode 2, the
// header id and its kind field (Lx) where it has one, shows it modally and frees it.
using VoucherViewer = std::function<void(const QString& voucherId, int kind)>;
void RegisterVoucherViewer(const QString& className, VoucherViewer view);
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

// Registers T (a modal editor on TfrmBaseVouch) as the read-only viewer of its class name.
template <class T>
void RegisterVoucherView()
{
    RegisterVoucherViewer(QString::fromLatin1(T::staticMetaObject.className()), [](const QString& id, int kind) {
        T form;
        form.Mode = 2;
        form.VoucherId = id;
        if constexpr (requires { form.Lx = kind; })
            form.Lx = kind;
        ShowModal(form);
    });
}
