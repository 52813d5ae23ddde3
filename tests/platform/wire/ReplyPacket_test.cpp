// Reply packet: message and block layouts built byte by byte, block selection, file replies and one row per
// reader error.
#include "platform/wire/ReplyPacket.h"

#include "platform/wire/DecodeError.h"

#include "PacketTestBytes.h"

#include <gtest/gtest.h>

using wire::DecodeFault;

namespace {

using packet_test::le;

// These message bytes are not ASCII, so the tests show that the message travels as raw bytes;
// MessageAndNegativeLength relies on its length being eight, which matches the le(8, 4) prefix it
// expects.
const QByteArray kMessage = QByteArray::fromHex("c1acbdd3b3accab1");  // 连接超时 in GBK

// An empty reply is only the four-byte message length, set to zero, with no block framing after
// it, and asking for block 1 yields no value rather than an error.
TEST(ReplyPacket, NoMessageNoBlocks) {
    const QByteArray reply = wire::WriteReply({}, {});
    EXPECT_EQ(reply.toHex(' '), QByteArray("00 00 00 00"));
    const wire::ReplyView v = wire::ParseReply(reply);
    EXPECT_FALSE(v.message);
    EXPECT_TRUE(v.blocks.empty());
    EXPECT_FALSE(wire::ReplyMessage(reply));
    EXPECT_FALSE(wire::ResultBlock(reply, 1));
}

// Each block is written as an 8-byte little-endian length followed by its bytes, after the 4-byte
// message length; block numbers start at 1, and 0, negatives and any number past the last block
// yield no value, while the empty second block still exists.
TEST(ReplyPacket, BlocksAreCountedFromOne) {
    const QByteArray reply = wire::WriteReply({}, {"first", "", "third!"});
    EXPECT_EQ(reply.toHex(' '),
              (le(0, 4) + le(5, 8) + "first" + le(0, 8) + le(6, 8) + "third!").toHex(' '));
    EXPECT_EQ(wire::ResultBlock(reply, 1), QByteArrayView("first"));
    EXPECT_EQ(wire::ResultBlock(reply, 2), QByteArrayView(""));
    EXPECT_EQ(wire::ResultBlock(reply, 3), QByteArrayView("third!"));
    for (int n : {4, 0, -1}) EXPECT_FALSE(wire::ResultBlock(reply, n)) << n;
    const wire::ReplyView v = wire::ParseReply(reply);
    ASSERT_EQ(v.blocks.size(), 3u);
    // ParseReply's blocks vector is indexed from zero, so index 2 holds block 3.
    EXPECT_EQ(v.blocks[2], QByteArrayView("third!"));
}

// Joining the views from ReplyPieces must give exactly WriteReply's bytes, both without and with a
// message; lengths is storage owned by the caller, passed by pointer and kept alive until the
// views are joined.
TEST(ReplyPacket, PiecesAreTheWrittenReply) {
    const std::vector<QByteArray> blocks = {"first", "", "third!"};
    for (const QByteArray& message : {QByteArray(), kMessage}) {
        QByteArray lengths;
        QByteArray joined;
        for (QByteArrayView p : wire::ReplyPieces(message, blocks, &lengths)) joined += p.toByteArray();
        EXPECT_EQ(joined.toHex(' '), wire::WriteReply(message, blocks).toHex(' '));
    }
}

// A message of 8 bytes is written as le(8, 4) followed by those bytes, with nothing after it
// because there are no blocks.
TEST(ReplyPacket, MessageAndNegativeLength) {
    const QByteArray reply = wire::WriteReply(kMessage, {});
    EXPECT_EQ(reply, le(8, 4) + kMessage);
    EXPECT_EQ(wire::ReplyMessage(reply), kMessage);
    EXPECT_EQ(wire::ParseReply(reply).message, kMessage);

    // M < 0 is no message and skips nothing: the blocks start right after it.
    const QByteArray negative = le(0xFFFFFFFF, 4) + le(2, 8) + "ab";
    EXPECT_FALSE(wire::ReplyMessage(negative));
    EXPECT_EQ(wire::ResultBlock(negative, 1), QByteArrayView("ab"));
}

// A file reply is the message length, then the message, then the file bytes with no length of
// their own; an empty file gives an empty view, and a failed reply that carries a message has no
// file bytes.
TEST(ReplyPacket, FileReplyIsTheBytesAfterTheMessage) {
    const QByteArray file("PK\x03\x04\x00\x01", 6);
    EXPECT_EQ(wire::WriteFileReply({}, file), le(0, 4) + file);
    EXPECT_EQ(wire::FileBytes(wire::WriteFileReply({}, file)), file);
    EXPECT_EQ(wire::FileBytes(wire::WriteFileReply({}, {})), QByteArrayView());
    const QByteArray failed = wire::WriteFileReply(kMessage, {});
    EXPECT_EQ(wire::ReplyMessage(failed), kMessage);
    EXPECT_TRUE(wire::FileBytes(failed).isEmpty());
}

// The second length field claims 99 bytes and none follow; reading block 1 still succeeds because
// it stops after its own block, while reading block 2 or parsing the whole reply throws.
TEST(ReplyPacket, ResultBlockReadsNoFurtherThanItsBlock) {
    const QByteArray reply = le(0, 4) + le(1, 8) + "a" + le(99, 8);
    EXPECT_EQ(wire::ResultBlock(reply, 1), QByteArrayView("a"));
    EXPECT_THROW(wire::ResultBlock(reply, 2), wire::DecodeError);
    EXPECT_THROW(wire::ParseReply(reply), wire::DecodeError);
}

// One row per reader error, each with the smallest input that provokes it.
TEST(ReplyPacket, ReaderErrors) {
    // Offsets point at the field that fails: 0 for the cut message length, 4 where the message or
    // the first block length starts, and 12 for a 2^40-byte block, just after its 8-byte length;
    // an all-ones length reads as negative and is Invalid, not Truncated.
    const std::vector<packet_test::DecodeCase> cases = {
        {"empty", {}, DecodeFault::Truncated, 0},
        {"message length cut", QByteArray(3, '\0'), DecodeFault::Truncated, 0},
        {"message beyond the body", le(5, 4) + "ab", DecodeFault::Truncated, 4},
        {"block length cut", le(0, 4) + "abc", DecodeFault::Truncated, 4},
        {"negative block length", le(0, 4) + le(~uint64_t{0}, 8), DecodeFault::Invalid, 4},
        {"block beyond the body", le(0, 4) + le(uint64_t{1} << 40, 8) + "x", DecodeFault::Truncated, 12},
    };
    packet_test::expectDecodeErrors(cases, [](const QByteArray& b) { wire::ParseReply(b); });
    // Every row must also make ResultBlock(…, 1) throw, since each fault lies at or before the
    // first block.
    for (const auto& c : cases) EXPECT_THROW(wire::ResultBlock(c.bytes, 1), wire::DecodeError);
}

}  // namespace
