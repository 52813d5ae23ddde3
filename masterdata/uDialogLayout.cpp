/*
 * Lays out small dialogs as a vertical box: a form layout of captioned rows above a row of
 * buttons, pushed right by a leading stretch. Each row or button method creates its widget with
 * the dialog as parent and appends it, so rows appear in call order. AddCloseButton stands apart
 * and works on any box layout.
 */
#include "masterdata/uDialogLayout.h"

#include "controls/RzEdit.h"
#include "controls/RzMemo.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

DialogForm::DialogForm(QDialog* dialog) : dialog_(dialog)
{
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(14);
    rows_ = new QFormLayout;
    rows_->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows_->setHorizontalSpacing(10);
    rows_->setVerticalSpacing(10);
    // The rows get the stretch, so extra height goes to them and the buttons stay at the bottom.
    outer->addLayout(rows_, 1);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    outer->addLayout(buttons_);
}

TRzEdit* DialogForm::lineRow(const QString& caption)
{
    auto* edit = new TRzEdit(dialog_);
    edit->setMinimumWidth(220);
    rows_->addRow(caption, edit);
    return edit;
}

QLineEdit* DialogForm::passwordRow(const QString& caption)
{
    // Password rows reuse lineRow, so they get the same width and parent as other edit rows.
    QLineEdit* edit = lineRow(caption);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return edit;
}

TRzMemo* DialogForm::memoRow(const QString& caption)
{
    auto* memo = new TRzMemo(dialog_);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setMinimumSize(420, 220);
    rows_->addRow(caption, memo);
    return memo;
}

void DialogForm::addRow(const QString& caption, QWidget* control)
{
    control->setMinimumWidth(220);
    rows_->addRow(caption, control);
}

QCheckBox* DialogForm::checkRow(const QString& text)
{
    auto* box = new QCheckBox(text, dialog_);
    // An empty caption keeps the box in the field column, aligned with the edits.
    rows_->addRow(QString(), box);
    return box;
}

QPushButton* DialogForm::button(const QString& caption)
{
    auto* b = new QPushButton(caption, dialog_);
    // With auto-default on, a button in a dialog reacts to Enter pressed in an edit; turning it
    // off leaves Enter to chainEnter.
    b->setAutoDefault(false);
    b->setMinimumWidth(80);
    buttons_->addWidget(b);
    return b;
}

void DialogForm::chainEnter(std::initializer_list<QLineEdit*> edits)
{
    const std::vector<QLineEdit*> list(edits);
    // Each edit except the last forwards Enter to its successor, and fewer than two edits connect
    // nothing. next is the connection's context, so the link ends when next is destroyed.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        QLineEdit* next = list[i + 1];
        QObject::connect(list[i], &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
}

QPushButton* AddCloseButton(QDialog* Dialog, QBoxLayout* Layout, bool Centred)
{
    auto* b = new QPushButton(QStringLiteral("关闭"), Dialog);
    b->setMinimumWidth(80);
    // As the default button, it fires on Enter anywhere in the dialog.
    b->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(b);
    // A trailing stretch balances the leading one and centres the button; without it the button
    // sits at the right.
    if (Centred)
        row->addStretch(1);
    Layout->addLayout(row);
    QObject::connect(b, &QPushButton::clicked, Dialog, &QDialog::accept);
    return b;
}
