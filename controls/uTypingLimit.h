// The byte arithmetic behind the typing limits: text measured in GBK bytes, as the server's columns count it.
#pragma once

#include <QInputMethodEvent>
#include <QString>
#include <QStringView>
#include <memory>

// GBK bytes of Text, every line break ('\n' or U+2029) counted as LineBreakBytes (a memo stores its lines
// joined by CR LF, so two).
int TypedBytes(QStringView Text, int LineBreakBytes = 1);
// The longest prefix of Piece that takes at most Room bytes; a surrogate pair is never split.
QString FitToRoom(QStringView Piece, int Room, int LineBreakBytes = 1);
// The input method's event with its committed text cut to Room bytes (line breaks read as one, CR LF too);
// null when the text fits as it is.
std::unique_ptr<QInputMethodEvent> CutCommit(const QInputMethodEvent& Event, int Room, int LineBreakBytes = 1);
