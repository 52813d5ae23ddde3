// The button edit of every lookup field: an edit with a button that opens the field's picker, by mouse or by
// the button's shortcut key (F4 unless the form sets another).
#pragma once

#include "controls/RzEdit.h"

#include <QKeySequence>
#include <QToolButton>

class TRzButtonEdit : public TRzEdit {
    Q_OBJECT
    Q_PROPERTY(bool HideButtonsOnReadOnly READ HideButtonsOnReadOnly WRITE SetHideButtonsOnReadOnly)
public:
    explicit TRzButtonEdit(QWidget* parent = nullptr);

    QKeySequence ButtonShortCut() const { return shortCut_; }
    void SetButtonShortCut(const QKeySequence& k) { shortCut_ = k; }
    QToolButton* Button() const { return button_; }
    void SetButtonVisible(bool on);
    // When set, the button is hidden (and its shortcut ignored) for as long as the edit is read-only.
    bool HideButtonsOnReadOnly() const { return hideOnReadOnly_; }
    void SetHideButtonsOnReadOnly(bool on);

signals:
    // The button was clicked or its shortcut pressed.
    void ButtonClick();

protected:
    bool HandleKeyDown(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool hiddenByReadOnly() const { return hideOnReadOnly_ && isReadOnly(); }
    void updateButton();
    QToolButton* button_;
    QKeySequence shortCut_{Qt::Key_F4};
    bool buttonVisible_ = true;
    bool hideOnReadOnly_ = false;
};

inline constexpr char16_t kLookupHint[] = u"鼠标或F3键查询";
