/*
 * Measures text in GBK bytes with line breaks given their own weight, cuts a piece to the longest
 * prefix that fits a byte budget, and rebuilds an input-method event around a cut commit.
 * FitToRoom steps one character or one surrogate pair at a time, so a cut never lands inside a
 * pair.
 */
#include "controls/uTypingLimit.h"

#include "platform/text/Gbk.h"

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == QChar::ParagraphSeparator;
}

}  // namespace

int TypedBytes(QStringView Text, int LineBreakBytes)
{
    int breaks = 0;
    for (QChar c : Text)
        if (isLineBreak(c))
            ++breaks;
    // gbkLength counts each '\n' once, so each break adds LineBreakBytes - 1 more: "a\nb" with 2
    // gives 3 + 1 = 4.
    return text::gbkLength(Text) + breaks * (LineBreakBytes - 1);
}

QString FitToRoom(QStringView Piece, int Room, int LineBreakBytes)
{
    qsizetype n = 0;
    while (n < Piece.size() && Room > 0) {
        // A high surrogate followed by another unit is measured together with it; at the end of
        // the piece it is measured alone.
        const qsizetype width = Piece[n].isHighSurrogate() && n + 1 < Piece.size() ? 2 : 1;
        const int bytes = TypedBytes(Piece.mid(n, width), LineBreakBytes);
        // The cut stops at the first character that does not fit, even if a later, narrower one
        // would: room 1 and a Chinese character followed by "a" gives "".
        if (bytes > Room)
            break;
        Room -= bytes;
        n += width;
    }
    return Piece.left(n).toString();
}

std::unique_ptr<QInputMethodEvent> CutCommit(const QInputMethodEvent& Event, int Room, int LineBreakBytes)
{
    QString commit = Event.commitString();
    commit.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    commit.replace(u'\r', u'\n');
    const QString fitted = FitToRoom(commit, Room, LineBreakBytes);
    // The comparison is with the raw commit, so a commit that fits but contains CR is still
    // rebuilt, with its breaks as LF.
    if (fitted == Event.commitString())
        return nullptr;
    // The preedit, its attributes and the replacement range are copied, so only the committed text
    // changes.
    auto cut = std::make_unique<QInputMethodEvent>(Event.preeditString(), Event.attributes());
    cut->setCommitString(fitted, Event.replacementStart(), Event.replacementLength());
    return cut;
}
