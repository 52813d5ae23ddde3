/*
 * Implements the edit controls that carry a picked record (ID, SID, BM, MC) beside their text, and
 * forgets that record when the text is emptied by Delete or Backspace over all of it, or when
 * focus leaves an empty control. A typed key passes the form's OnKeyDown, then OnKeyPress, then
 * AcceptsChar and the GBK byte room before QLineEdit sees it. Paste, context-menu paste,
 * input-method commits and drops are cut or refused against the same room. The numeric edit reads
 * its text as a double, and the date edit adds a button that opens a calendar in a menu. Creating
 * any control registers, once per process, the clearer ClearEditors uses.
 */
#include "controls/RzEdit.h"

#include "common/upublic.h"
#include "controls/uTypingLimit.h"
#include "platform/text/Gbk.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>
#include <mutex>

namespace {

// ClearEditors learns the edit controls the first time one is made (a static library drops an unreferenced
// registration object, the constructor is always linked).
void registerClearer()
{
    // call_once keeps every later control from registering the clearer again; the static flag
    // lives for the whole process.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterEditorClearer([](QWidget* w) {
            // qobject_cast also matches subclasses, so the numeric and date overrides of
            // ClearEditorValue run through the virtual call; for any other widget the clearer
            // returns false.
            auto* edit = qobject_cast<TRzCustomEdit*>(w);
            if (!edit)
                return false;
            edit->ClearEditorValue();
            return true;
        });
    });
}

}  // namespace

TRzCustomEdit::TRzCustomEdit(QWidget* parent) : QLineEdit(parent)
{
    registerClearer();
}

void TRzCustomEdit::SetMC(const QString& v)
{
    mc_ = v;
    // The name becomes the text through setText, which bypasses the typing limit, so a long name
    // is shown whole.
    setText(v);
}

void TRzCustomEdit::ClearLookup()
{
    // Fields are reset directly and the text is left alone, unlike ClearEditorValue, which also
    // empties the text through SetMC.
    id_ = 0;
    sid_.clear();
    bm_.clear();
    mc_.clear();
}

void TRzCustomEdit::ClearEditorValue()
{
    // SetMC with an empty string is the step that empties the text, so the control ends with
    // neither text nor record.
    SetID(0);
    SetSID(QString());
    SetBM(QString());
    SetMC(QString());
}

void TRzCustomEdit::NarrowTypingLimit(int Bytes)
{
    // Examples: with no limit, Bytes 20 sets 20; with limit 20, Bytes 30 keeps 20; Bytes 0 or
    // below never changes it.
    if (Bytes > 0 && (typingLimit_ <= 0 || Bytes < typingLimit_))
        typingLimit_ = Bytes;
}

int TRzCustomEdit::room() const
{
    // The selection counts as already gone because typing or pasting replaces it. Example: limit
    // 10, text "ab" plus two Chinese characters (6 bytes), one Chinese character selected (2):
    // room is 10 - (6 - 2) = 6. The result can be negative when program-set text already exceeds
    // the limit.
    return typingLimit_ - (text::gbkLength(text()) - text::gbkLength(selectedText()));
}

void TRzCustomEdit::PasteText(const QString& Text)
{
    if (isReadOnly())
        return;
    // This is a character count, used only to tell whether an empty piece still has a selection to
    // replace.
    const qsizetype length = hasSelectedText() ? selectedText().size() : 0;
    QString piece = Text;
    // A line edit holds one line, so CR is dropped and LF becomes a space: "a\r\nb" turns into "a
    // b".
    piece.remove(u'\r').replace(u'\n', u' ');
    if (typingLimit_ > 0)
        piece = FitToRoom(piece, room());
    // An empty piece with a selection is still inserted, because that deletes the selection as an
    // ordinary paste would.
    if (piece.isEmpty() && length == 0)
        return;
    insert(piece);
}

bool TRzCustomEdit::HandleKeyDown(QKeyEvent* e)
{
    if (OnKeyDown) {
        // A copy is passed so the handler can zero it; only a zero is acted on, because later code
        // reads e->key() again.
        int key = e->key();
        OnKeyDown(key, e->modifiers());
        if (key == 0)
            return false;
    }
    // Two empty strings compare equal, so Delete in an empty control also clears a lingering
    // record.
    if (e->key() == Qt::Key_Delete && HasLookup() && selectedText() == text())
        ClearLookup();
    return true;
}

void TRzCustomEdit::keyPressEvent(QKeyEvent* e)
{
    if (!HandleKeyDown(e)) {
        // A dropped key is accepted so it does not travel on to the parent widget.
        e->accept();
        return;
    }
    // The paste shortcut is diverted so that clipboard text is flattened and cut to the limit.
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        PasteText(QApplication::clipboard()->text());
        return;
    }
    const bool backspace = e->key() == Qt::Key_Backspace;
    // Shift is allowed, since it produces capitals and symbols; Ctrl, Alt or Meta make the key a
    // shortcut rather than a character.
    const bool printable = !e->text().isEmpty() && e->text()[0].isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (backspace || printable) {
        QChar key = backspace ? QChar(u'\b') : e->text()[0];
        if (OnKeyPress)
            OnKeyPress(key);
        // Backspace skips the character and room checks because deleting never makes the text
        // longer.
        if (!backspace && key != QChar(0) && !AcceptsChar(key))
            key = QChar(0);
        // Example: room 1 and a Chinese character of 2 bytes, so the key is dropped; the check
        // uses the character after OnKeyPress has had it.
        if (!backspace && key != QChar(0) && typingLimit_ > 0 && TypedBytes(QStringView(&key, 1)) > room())
            key = QChar(0);
        if (key == QChar(0)) {
            e->accept();
            return;
        }
        // Backspace clears the record when it will empty the text: either the whole text is
        // selected, or one character is left with the cursor after it.
        if (backspace && HasLookup() &&
            (selectedText().size() == text().size() || (text().size() == 1 && cursorPosition() == 1)))
            ClearLookup();
        // The base class would insert the original character, so the replacement, which has
        // already passed AcceptsChar and the room check, is inserted here.
        if (!backspace && key != e->text()[0]) {
            // The form's handler replaced the character.
            insert(QString(key));
            e->accept();
            return;
        }
    }
    // Cursor keys, shortcuts, Backspace and characters left unchanged get QLineEdit's normal
    // handling.
    QLineEdit::keyPressEvent(e);
}

void TRzCustomEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // This catches text emptied by any other path, such as a cut or a program setText.
    if (HasLookup() && text().isEmpty())
        ClearLookup();
}

void TRzCustomEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Only committed text is checked; the preedit shown during composition is not limited.
    if (typingLimit_ > 0 && !e->commitString().isEmpty() && !isReadOnly())
        if (auto cut = CutCommit(*e, room())) {
            // The cut event is used only when CutCommit built one; a null result means the
            // original event fits and passes on unchanged.
            QLineEdit::inputMethodEvent(cut.get());
            return;
        }
    QLineEdit::inputMethodEvent(e);
}

void TRzCustomEdit::dropEvent(QDropEvent* e)
{
    // A drop that would pass the limit is refused as a whole: the text stays as it was.
    const QString before = text();
    QLineEdit::dropEvent(e);
    // The drop is reverted only when the result is over the limit and longer than before. A drop
    // that moves text within the control keeps its length, so it stands even when the text was
    // already over the limit.
    if (typingLimit_ > 0 && text::gbkLength(text()) > typingLimit_ &&
        text::gbkLength(text()) > text::gbkLength(before))
        setText(before);
}

void TRzCustomEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createStandardContextMenu();
    // popup returns at once, so the menu deletes itself when it closes instead of being deleted
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste")) {
            // The standard paste action is found by its object name; its own connections are
            // removed so that only the limited PasteText runs.
            a->disconnect();
            connect(a, &QAction::triggered, this, [this] { PasteText(QApplication::clipboard()->text()); });
        }
    menu->popup(e->globalPos());
}

// ---- numeric edit ------------------------------------------------------------------------------------------

TRzNumericEdit::TRzNumericEdit(QWidget* parent) : TRzEdit(parent)
{
    // The edit starts at "0", so Value reads 0 before anything is typed.
    setAlignment(Qt::AlignRight);
    SetValue(0);
}

double TRzNumericEdit::Value() const
{
    return text().trimmed().toDouble();
}

void TRzNumericEdit::SetValue(double v)
{
    // Up to 15 significant digits in 'g' form: 0.1 shows as "0.1" and 1e20 as "1e+20".
    setText(QString::number(v, 'g', 15));
}

int64_t TRzNumericEdit::IntValue() const
{
    // The conversion truncates toward zero: -2.7 gives -2.
    return int64_t(Value());
}

void TRzNumericEdit::ClearEditorValue()
{
    // Only the value is reset; the record fields stay as they were.
    SetValue(0);
}

bool TRzNumericEdit::AcceptsChar(QChar c) const
{
    // Only the kind of character is checked, not its position or count, so "1-2" can be typed and
    // then reads as 0.
    return c.isDigit() || c == u'.' || c == u'-';
}

// ---- date edit ---------------------------------------------------------------------------------------------

namespace {
// One format serves both reading and writing the text, so SetDate's output always parses back in
// Date.
constexpr char kDateFormat[] = "yyyy-MM-dd";
}

TRzDateTimeEdit::TRzDateTimeEdit(QWidget* parent) : TRzCustomEdit(parent), drop_(new QToolButton(this))
{
    drop_->setArrowType(Qt::DownArrow);
    drop_->setCursor(Qt::ArrowCursor);
    // NoFocus keeps keyboard focus in the text when the button is clicked.
    drop_->setFocusPolicy(Qt::NoFocus);
    connect(drop_, &QToolButton::clicked, this, &TRzDateTimeEdit::dropDown);
}

QDate TRzDateTimeEdit::Date() const
{
    // fromString returns an invalid date for empty text or any other layout.
    return QDate::fromString(text().trimmed(), QLatin1String(kDateFormat));
}

void TRzDateTimeEdit::SetDate(const QDate& d)
{
    setText(d.isValid() ? d.toString(QLatin1String(kDateFormat)) : QString());
}

void TRzDateTimeEdit::ClearEditorValue()
{
    // Only the text is emptied; the record fields stay.
    clear();
}

void TRzDateTimeEdit::resizeEvent(QResizeEvent* e)
{
    TRzCustomEdit::resizeEvent(e);
    // The button is a square of side height - 4, set 2 pixels in from the top and right; with
    // height 24 it is 20 by 20 at x = width - 22. The right text margin keeps typed text from
    // running under it.
    const int w = height() - 4;
    drop_->setGeometry(width() - w - 2, 2, w, height() - 4);
    setTextMargins(0, 0, w + 2, 0);
}

void TRzDateTimeEdit::dropDown()
{
    // A new menu is built on each click and deleted when it closes, so the calendar always starts
    // from the current text.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget(menu);
    // Without a valid date the calendar keeps its own default selection.
    if (Date().isValid())
        calendar->setSelectedDate(Date());
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(calendar);
    menu->addAction(action);
    // A click writes the date through SetDate, which is program-set text and never cut, then
    // closes the menu.
    connect(calendar, &QCalendarWidget::clicked, this, [this, menu](const QDate& d) {
        SetDate(d);
        menu->close();
    });
    // The popup opens just below the control's lower-left corner.
    menu->popup(mapToGlobal(QPoint(0, height())));
}

void ApplyFrameController(QWidget* Panel)
{
    if (!Panel)
        return;
    // Only direct children are styled, so edits inside nested containers keep their own look.
    for (auto* edit : Panel->findChildren<TRzCustomEdit*>(Qt::FindDirectChildrenOnly)) {
        edit->setProperty("frameController", true);
        edit->setStyleSheet(QStringLiteral("TRzCustomEdit { border: 1px solid rgb(127, 157, 185); }"));
    }
}
