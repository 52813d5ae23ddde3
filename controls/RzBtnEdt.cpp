/*
 * Implements the lookup button edit. The constructor adds a non-focusable tool button as a child.
 * updateButton keeps the button's visibility and the right text margin in step with the visible
 * flag and the read-only rule. Resizing places the button inside the right edge, a key press
 * matching the shortcut emits ButtonClick, and a read-only change runs updateButton again.
 */
#include "controls/RzBtnEdt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>

TRzButtonEdit::TRzButtonEdit(QWidget* parent) : TRzEdit(parent), button_(new QToolButton(this))
{
    button_->setText(QStringLiteral("…"));
    button_->setCursor(Qt::ArrowCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &TRzButtonEdit::ButtonClick);
    setToolTip(QString::fromUtf16(kLookupHint));
}

void TRzButtonEdit::SetButtonVisible(bool on)
{
    buttonVisible_ = on;
    updateButton();
}

void TRzButtonEdit::SetHideButtonsOnReadOnly(bool on)
{
    hideOnReadOnly_ = on;
    updateButton();
}

void TRzButtonEdit::updateButton()
{
    const bool on = buttonVisible_ && !hiddenByReadOnly();
    button_->setVisible(on);
    setTextMargins(0, 0, on ? button_->width() + 2 : 0, 0);
}

bool TRzButtonEdit::HandleKeyDown(QKeyEvent* e)
{
    // The shortcut is ignored while the button is hidden by read-only, and an empty sequence
    // matches nothing.
    if (!hiddenByReadOnly() && !shortCut_.isEmpty() && QKeySequence(e->keyCombination()) == shortCut_) {
        emit ButtonClick();
        return false;
    }
    return TRzEdit::HandleKeyDown(e);
}

void TRzButtonEdit::resizeEvent(QResizeEvent* e)
{
    TRzEdit::resizeEvent(e);
    // The button is a square inset 2 pixels: a 24-pixel-high edit gets a 20 by 20 button at width
    // minus 22.
    const int w = height() - 4;
    button_->setGeometry(width() - w - 2, 2, w, height() - 4);
    if (button_->isVisibleTo(this))
        setTextMargins(0, 0, w + 2, 0);
}

void TRzButtonEdit::changeEvent(QEvent* e)
{
    TRzEdit::changeEvent(e);
    if (e->type() == QEvent::ReadOnlyChange)
        updateButton();
}
