// Reply body of every POST verb (after decompression): an optional message, then result blocks or file bytes.
//
// Layout (little-endian):
//   Int32 M           message length; M <= 0 means no message (success)
//   M bytes           message text, GBK (only when M > 0)
//   to the end        result blocks back to back, each Int64 L + L bytes of one persisted recordset;
//                     for getfile: the file's bytes, unframed
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace wire {

// A message of no bytes is written as M = 0, i.e. as no message.
QByteArray WriteReply(QByteArrayView messageGbk, const std::vector<QByteArray>& blocks);
QByteArray WriteFileReply(QByteArrayView messageGbk, QByteArrayView fileBytes);
// WriteReply's body as pieces in order (for StoreEnvelope and EmitStoredEnvelope, ZlibEnvelope.h), without
// copying the blocks; the length fields go into *lengths, which must outlive the views like the blocks.
std::vector<QByteArrayView> ReplyPieces(QByteArrayView messageGbk, const std::vector<QByteArray>& blocks,
                                        QByteArray* lengths);

// Views into the parsed body; valid while the body lives.
struct ReplyView {
    std::optional<QByteArray> message;   // raw GBK bytes
    std::vector<QByteArrayView> blocks;  // the recordset bytes of each block, in order
};

// Reads the message and every block. Throws DecodeError: Truncated when the body is shorter than 4 bytes or
// a message, block length or block runs past the end; Invalid for a negative block length.
ReplyView ParseReply(QByteArrayView plain);

// Fields 1 and 2 only; the same errors for those fields.
std::optional<QByteArray> ReplyMessage(QByteArrayView plain);

// The recordset bytes of block n (counted from 1), scanning only up to it. nullopt when n < 1 or the body
// ends before block n (the dataset then gets no recordset). Damage met on the way throws as ParseReply.
std::optional<QByteArrayView> ResultBlock(QByteArrayView plain, int n);

// The bytes after the message fields (a getfile reply's file).
QByteArrayView FileBytes(QByteArrayView plain);

}  // namespace wire
