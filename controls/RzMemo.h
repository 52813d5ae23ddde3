// The memo of the forms: several lines of text whose stored form joins the lines with CR LF, limited like the
// edits to the size of the column it writes.
#pragma once

#include <QPlainTextEdit>

class TRzMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TRzMemo(QWidget* parent = nullptr);

    // Limit of the stored text in GBK bytes, a line break counting two; 0 = none. A typed key (Enter too)
    // that would pass it is dropped; a paste, a drop or an input method's text inserts only what fits.
    // Text set by the program is never cut.
    int TypingLimit() const { return typingLimit_; }
    void SetTypingLimit(int Bytes) { typingLimit_ = Bytes; }
    // Lowers the limit to Bytes when that is smaller than the current one or there is none; 0 changes nothing.
    void NarrowTypingLimit(int Bytes);
    // Pastes Text as the paste command does (replacing the selection, cut to the limit).
    void PasteText(const QString& Text);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;
    int typingLimit_ = 0;
};
