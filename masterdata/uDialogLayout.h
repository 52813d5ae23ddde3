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
    QPushButton* button(const QString& caption);
    // Enter in one edit moves the focus to the next.
    static void chainEnter(std::initializer_list<QLineEdit*> edits);

private:
    QDialog* dialog_;
    QFormLayout* rows_;
    QHBoxLayout* buttons_;
};
