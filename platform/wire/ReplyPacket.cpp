// Reply packet writer and readers.
#include "platform/wire/ReplyPacket.h"

#include "platform/wire/DecodeError.h"
#include "platform/wire/WireBytes.h"

#include <limits>
#include <stdexcept>

namespace wire {

namespace {

// The length is checked before anything is appended, so an oversized message leaves out untouched.
void putMessage(QByteArray& out, QByteArrayView messageGbk) {
    if (messageGbk.size() > std::numeric_limits<int32_t>::max()) throw std::length_error("reply message over 2 GiB");
    LeWrite::i32(out, static_cast<int32_t>(messageGbk.size()));
    out.append(messageGbk);
}

std::optional<QByteArray> readMessage(ByteCursor& r) {
    const int32_t m = r.i32("message length");
    // Zero or a negative length reads no further bytes, so an empty message and a negative M both
    // come back as no message.
    if (m <= 0) return std::nullopt;
    return takeView(r, static_cast<size_t>(m), "message").toByteArray();
}

QByteArrayView readBlock(ByteCursor& r) {
    // The offset is taken before the length is read so that a negative length is reported at its
    // own field.
    const size_t at = r.offset();
    const int64_t l = r.i64("block length");
    if (l < 0) throw DecodeError(DecodeFault::Invalid, at, "negative block length");
    return takeView(r, static_cast<size_t>(l), "block");
}

}  // namespace

QByteArray WriteReply(QByteArrayView messageGbk, const std::vector<QByteArray>& blocks) {
    QByteArray out;
    putMessage(out, messageGbk);
    for (const QByteArray& b : blocks) {
        LeWrite::i64(out, b.size());
        out.append(b);
    }
    return out;
}

std::vector<QByteArrayView> ReplyPieces(QByteArrayView messageGbk, const std::vector<QByteArray>& blocks,
                                        QByteArray* lengths) {
    if (messageGbk.size() > std::numeric_limits<int32_t>::max()) throw std::length_error("reply message over 2 GiB");
    // lengths ends up with 4 + 8 × blocks bytes: the Int32 message length, then each block's Int64
    // length.
    lengths->clear();
    LeWrite::i32(*lengths, static_cast<int32_t>(messageGbk.size()));
    for (const QByteArray& b : blocks) LeWrite::i64(*lengths, b.size());
    // The views are taken only after all appends, since an append may move the buffer; with two
    // blocks the pieces are lengths[0,4), message, lengths[4,12), block 1, lengths[12,20), block
    // 2.
    const QByteArrayView all(*lengths);
    std::vector<QByteArrayView> pieces;
    pieces.reserve(2 + 2 * blocks.size());
    pieces.push_back(all.first(4));
    pieces.push_back(messageGbk);
    for (size_t i = 0; i < blocks.size(); ++i) {
        pieces.push_back(all.sliced(qsizetype(4 + 8 * i), 8));
        pieces.push_back(blocks[i]);
    }
    return pieces;
}

QByteArray WriteFileReply(QByteArrayView messageGbk, QByteArrayView fileBytes) {
    QByteArray out;
    putMessage(out, messageGbk);
    out.append(fileBytes);
    return out;
}

ReplyView ParseReply(QByteArrayView plain) {
    ByteCursor r(plain);
    ReplyView v;
    v.message = readMessage(r);
    while (!r.atEnd()) v.blocks.push_back(readBlock(r));
    return v;
}

std::optional<QByteArray> ReplyMessage(QByteArrayView plain) {
    ByteCursor r(plain);
    return readMessage(r);
}

std::optional<QByteArrayView> ResultBlock(QByteArrayView plain, int n) {
    if (n < 1) return std::nullopt;
    ByteCursor r(plain);
    // The message is read only to step over it; its errors still throw.
    readMessage(r);
    for (int i = 1; !r.atEnd(); ++i) {
        QByteArrayView b = readBlock(r);
        if (i == n) return b;
    }
    return std::nullopt;
}

QByteArrayView FileBytes(QByteArrayView plain) {
    ByteCursor r(plain);
    readMessage(r);
    // Everything after the message, unframed and possibly empty.
    return takeView(r, r.remaining(), "file");
}

}  // namespace wire
