/*
 * Enforces a GBK byte limit on a multi-line plain-text memo, with each line break counted as two
 * bytes. room() measures the whole text less the selection. keyPressEvent drops Enter or a
 * printable key that would pass the limit, inputMethodEvent cuts input-method commits, and
 * insertFromMimeData sends text from paste and drop through PasteText, which turns every line
 * break into LF and cuts the text to what fits.
 */
#include "controls/RzMemo.h"

#include "controls/uTypingLimit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

// Two bytes, because the stored text joins its lines with CR LF.
constexpr int kLineBreakBytes = 2;

QString plainLines(QString s)
{
    // CR LF is replaced first so that a pair becomes one LF rather than two; "a\r\nb\rc" becomes
    // "a\nb\nc".
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

}  // namespace

TRzMemo::TRzMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TRzMemo::NarrowTypingLimit(int Bytes)
{
    if (Bytes > 0 && (typingLimit_ <= 0 || Bytes < typingLimit_))
        typingLimit_ = Bytes;
}

int TRzMemo::room() const
{
    // toPlainText separates lines with '\n', while the cursor's selectedText uses U+2029;
    // TypedBytes counts both as breaks, so the two sides agree.
    return typingLimit_ - (TypedBytes(toPlainText(), kLineBreakBytes) -
                           TypedBytes(textCursor().selectedText(), kLineBreakBytes));
}

void TRzMemo::PasteText(const QString& Text)
{
    if (isReadOnly())
        return;
    QString piece = plainLines(Text);
    if (typingLimit_ > 0)
        piece = FitToRoom(piece, room(), kLineBreakBytes);
    // With a selection the empty piece is still inserted, which deletes the selection as an
    // ordinary paste would.
    if (piece.isEmpty() && !textCursor().hasSelection())
        return;
    textCursor().insertText(piece);
    ensureCursorVisible();
}

void TRzMemo::keyPressEvent(QKeyEvent* e)
{
    if (typingLimit_ > 0 && !isReadOnly()) {
        QString piece;
        // Enter counts as one "\n", that is 2 bytes, so a room of 1 drops it.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            piece = QStringLiteral("\n");
        else if (!e->text().isEmpty() && e->text()[0].isPrint() &&
                 !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            piece = e->text();
        // Backspace, Delete and cursor keys leave the piece empty and always pass.
        if (!piece.isEmpty() && TypedBytes(piece, kLineBreakBytes) > room()) {
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TRzMemo::inputMethodEvent(QInputMethodEvent* e)
{
    if (typingLimit_ > 0 && !e->commitString().isEmpty() && !isReadOnly())
        if (auto cut = CutCommit(*e, room(), kLineBreakBytes)) {
            QPlainTextEdit::inputMethodEvent(cut.get());
            return;
        }
    QPlainTextEdit::inputMethodEvent(e);
}

// Paste and drop both arrive here.
void TRzMemo::insertFromMimeData(const QMimeData* source)
{
    // With no limit, or data without text, the base class handles the insert unchanged.
    if (typingLimit_ > 0 && source && source->hasText()) {
        PasteText(source->text());
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
