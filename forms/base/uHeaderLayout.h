// The header page of a document editor laid out again as the editor shows it: the base editor's captions
// are found on the page and kept (the same label objects, so their texts can be renamed), the editor's own
// controls are made on the page under their object names, and everything is placed in one grid.
#pragma once

#include "forms/base/uVouchGuard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QString>
#include <initializer_list>
#include <utility>

class HeaderLayout {
public:
    // Takes the page's own layout away; the base's labels stay children of the page.
    explicit HeaderLayout(QWidget* Page);

    QWidget* page() const { return page_; }
    QGridLayout* grid() const { return grid_; }

    // The base's label with this caption, else a new label on the page.
    QLabel* Label(const QString& Caption);
    // The base's label captioned From now reads To.
    void Rename(const QString& From, const QString& To);

    // A control on the page (or on Parent) with its object name; read-only when asked (edits).
    template <class T>
    T* Make(const QString& Name, bool ReadOnly = false, QWidget* Parent = nullptr) {
        auto* w = new T(Parent ? Parent : page_);
        w->setObjectName(Name);
        if constexpr (requires { w->setReadOnly(true); })
            if (ReadOnly) w->setReadOnly(true);
        return w;
    }

    // The label at (Row, Col) and the control right of it over ColSpan columns.
    void Put(int Row, int Col, QLabel* Caption, QWidget* Control, int ColSpan = 1);
    void Put(int Row, int Col, const QString& Caption, QWidget* Control, int ColSpan = 1) {
        Put(Row, Col, Label(Caption), Control, ColSpan);
    }

private:
    QWidget* page_;
    QList<QLabel*> base_;
    QGridLayout* grid_;
};

// A group box of radio buttons side by side, with ids 0, 1, ... in order; none checked.
QGroupBox* RadioGroupBox(QWidget* Parent, const QString& Title, const QString& Name,
                         std::initializer_list<std::pair<QRadioButton**, QString>> Buttons);

// Connects Signal of Sender to Handler of Form; a failure ends as RunHandler ends it.
template <class Form, class Sender, class Signal>
void BindHandler(Form* F, Sender* S, Signal Sig, void (Form::*Handler)()) {
    QObject::connect(S, Sig, F, [F, Handler] { RunHandler([&] { (F->*Handler)(); }); });
}
