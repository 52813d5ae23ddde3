// The edit controls of every form: plain, numeric and date edits that also carry the record the user picked
// for them (key, code, name). Emptying the control forgets the record; partial typing keeps it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <functional>

class QCalendarWidget;
class QToolButton;

class TRzCustomEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(qint64 ID READ ID WRITE SetID)
    Q_PROPERTY(QString SID READ SID WRITE SetSID)
    Q_PROPERTY(QString BM READ BM WRITE SetBM)
    Q_PROPERTY(QString MC READ MC WRITE SetMC)
    Q_PROPERTY(bool Nullable READ Nullable WRITE SetNullable)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
public:
    explicit TRzCustomEdit(QWidget* parent = nullptr);

    // Numeric key of the picked record; 0 = none (a negative key counts as none too).
    int64_t ID() const { return id_; }
    void SetID(int64_t v) { id_ = v; }
    // Key of the picked record as text.
    const QString& SID() const { return sid_; }
    void SetSID(const QString& v) { sid_ = v; }
    const QString& BM() const { return bm_; }
    void SetBM(const QString& v) { bm_ = v; }
    // Setting the name also shows it as the control's text.
    const QString& MC() const { return mc_; }
    void SetMC(const QString& v);
    // Stored only.
    bool Nullable() const { return nullable_; }
    void SetNullable(bool v) { nullable_ = v; }
    double MinValue() const { return minValue_; }
    void SetMinValue(double v) { minValue_ = v; }
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double v) { maxValue_ = v; }
    // Stored only: it does not limit typing (TypingLimit does).
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v) { maxLength_ = v; }

    // A record counts as picked when ID > 0 or SID is not empty.
    bool HasLookup() const { return id_ > 0 || !sid_.isEmpty(); }
    // Forgets the picked record; the text stays.
    void ClearLookup();

    // What ClearEditors does to the control: lookup values and text emptied (numeric edits: value 0;
    // date edits: text emptied).
    virtual void ClearEditorValue();

    // Limit of the text in GBK bytes (a Chinese character counts two); 0 = none. A typed key other than
    // Backspace is dropped when its character would take the text (the selection replaced) past the limit;
    // a paste, a drop or an input method's text inserts only as much as keeps the result within it.
    // Text set by the program is never cut.
    int TypingLimit() const { return typingLimit_; }
    void SetTypingLimit(int bytes) { typingLimit_ = bytes; }
    // Lowers the limit to Bytes when that is smaller than the current one or there is none; 0 changes nothing.
    void NarrowTypingLimit(int Bytes);
    // Pastes Text as the paste command does (replacing the selection, cut to the limit).
    void PasteText(const QString& Text);

    // The form's handlers, run before the control's own handling. Setting Key to 0 drops the key.
    // OnKeyDown gets every key (Qt::Key codes); OnKeyPress the characters, Backspace as '\b'.
    std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
    std::function<void(QChar& Key)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // Characters the control refuses on its own (numeric edits: anything but a numeral's).
    virtual bool AcceptsChar(QChar) const { return true; }
    // Runs the form's key-down handler and the control's own key rules; false when the key was taken.
    virtual bool HandleKeyDown(QKeyEvent* e);

private:
    // Bytes the typed text may still take, the selection counted as gone.
    int room() const;
    int64_t id_ = 0;
    QString sid_;
    QString bm_;
    QString mc_;
    bool nullable_ = false;
    double minValue_ = 0;
    double maxValue_ = 0;
    int maxLength_ = 0;
    int typingLimit_ = 0;
};

class TRzEdit : public TRzCustomEdit {
    Q_OBJECT
public:
    explicit TRzEdit(QWidget* parent = nullptr) : TRzCustomEdit(parent) {}
};

// A number typed or set; an empty text reads as 0.
class TRzNumericEdit : public TRzEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue)
public:
    explicit TRzNumericEdit(QWidget* parent = nullptr);
    double Value() const;
    void SetValue(double v);
    int64_t IntValue() const;
    void ClearEditorValue() override;

protected:
    bool AcceptsChar(QChar c) const override;
};

// A date typed as "yyyy-MM-dd" or picked from the drop-down calendar; an empty text is no date.
class TRzDateTimeEdit : public TRzCustomEdit {
    Q_OBJECT
public:
    explicit TRzDateTimeEdit(QWidget* parent = nullptr);
    // Invalid when the text is empty or not a date.
    QDate Date() const;
    void SetDate(const QDate& d);
    QDateTime DateTime() const { return QDateTime(Date(), QTime(0, 0)); }
    void ClearEditorValue() override;
    QToolButton* DropButton() const { return drop_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void dropDown();
    QToolButton* drop_;
};

// The frame controller of list and code pages: the common frame style given to every edit control placed
// directly on Panel (grandchildren and other controls are left alone).
void ApplyFrameController(QWidget* Panel);
