// Layout of the small modal dialogs of the master-data pages: captioned rows of edits over a right-aligned
// row of buttons. The widgets belong to the dialog; the helper itself can go once the dialog is built.
#pragma once

#include <QString>
#include <initializer_list>

class QCheckBox;
class TRzEdit;
class TRzMemo;
class QDialog;
class QFormLayout;
class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

class DialogForm {
public:
    explicit DialogForm(QDialog* dialog);

    TRzEdit* lineRow(const QString& caption);
    // Shows "*" for every character.
    QLineEdit* passwordRow(const QString& caption);
    TRzMemo* memoRow(const QString& caption);
    QCheckBox* checkRow(const QString& text);
    // Any other control (a drop-down, a numeric edit) as a captioned row.
    template <class W>
    W* row(const QString& caption, W* control)
    {
        addRow(caption, control);
        return control;
    }
    QPushButton* button(const QString& caption);
    // Enter in one edit moves the focus to the next.
    static void chainEnter(std::initializer_list<QLineEdit*> edits);

private:
    void addRow(const QString& caption, QWidget* control);

    QDialog* dialog_;
    QFormLayout* rows_;
    QHBoxLayout* buttons_;
};

// The "关闭" button of an information dialog, centred (or right-aligned) in a row appended to Layout; it
// closes Dialog with Accepted.
QPushButton* AddCloseButton(QDialog* Dialog, QBoxLayout* Layout, bool Centred);
