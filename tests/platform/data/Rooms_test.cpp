// Kept big buffers: a kept block or buffer comes back only for a request it fits, and vectors on kept blocks
// hold their values through growth, shrinking and reuse.
#include "platform/data/Rooms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

namespace {

using data::kBigBlock;

// Takes rooms until TakeRoom(0) hands back a null array, so the test that calls it sees only the
// rooms it keeps itself.
void drainRooms() {
    while (!data::TakeRoom(0).isNull()) {
    }
}

// With an 8 MiB kept block, requests of 8, 6 and 4 MiB get it back, but a 2 MiB request (a
// quarter) and a 10 MiB request do not. The exact cutoff between a half and a quarter is not
// pinned here.
TEST(Rooms, AKeptBlockServesOnlyARequestItFitsWithoutMuchWaste) {
    constexpr size_t kMiB = size_t{1} << 20;
    struct Case {
        const char* name;
        size_t kept, asked;
        bool reused;
    };
    const Case cases[] = {
        {"same size", 8 * kMiB, 8 * kMiB, true},
        {"a little smaller", 8 * kMiB, 6 * kMiB, true},
        {"half", 8 * kMiB, 4 * kMiB, true},
        {"far smaller", 8 * kMiB, 2 * kMiB, false},
        {"bigger", 8 * kMiB, 10 * kMiB, false},
        {"smallest there is", kBigBlock, kBigBlock, true},
    };
    for (const Case& c : cases) {
        // Releasing first means each case sees only the block it keeps, not the one the previous
        // case kept at the end of its turn.
        data::ReleaseKeptBlocks();
        void* block = data::TakeBlock(c.kept);
        std::memset(block, 0x5a, c.kept);  // all of it is there to write
        data::KeepBlock(block, c.kept);
        void* again = data::TakeBlock(c.asked);
        EXPECT_EQ(again == block, c.reused) << c.name;
        // Writing the full asked size checks that the block handed back holds at least that many
        // bytes, whether it was reused or fresh.
        std::memset(again, 0x33, c.asked);
        data::KeepBlock(again, c.asked);
    }
    // Nothing is left kept for the tests that follow.
    data::ReleaseKeptBlocks();
}

TEST(Rooms, VectorsOnKeptBlocksKeepTheirValues) {
    using Cells = std::vector<int64_t, data::RoomAllocator<int64_t>>;
    // Three rounds let later rounds run on blocks kept by earlier ones. Adding the round to every
    // value makes leftover data from a previous round fail the checks.
    for (int round = 0; round < 3; ++round) {
        Cells v;
        for (int64_t i = 0; i < 300000; ++i) v.push_back(i * 3 + round);  // grows across the big-block line
        // The copy must keep its values after v shrinks below, even if v gives its big block back.
        Cells copy = v;
        v.resize(1000);
        // Moves the first 1000 values into smaller storage; they are checked below against the
        // same formula.
        v.shrink_to_fit();
        ASSERT_EQ(copy.size(), 300000u);
        for (int64_t i : {int64_t{0}, int64_t{999}, int64_t{150000}, int64_t{299999}})
            EXPECT_EQ(copy[size_t(i)], i * 3 + round) << round << "/" << i;
        for (int64_t i = 0; i < 1000; ++i) ASSERT_EQ(v[size_t(i)], i * 3 + round);
    }
}

TEST(Rooms, AFittingRoomIsTheSmallestBigEnoughAndNoneLeavesTheKeptAlone) {
    drainRooms();
    data::KeepRoom(QByteArray(qsizetype(8) << 20, 'l'));
    data::KeepRoom(QByteArray(qsizetype(2) << 20, 's'));
    // 9 MiB fits neither room, so the answer is null. The next takes show that both rooms are
    // still kept.
    EXPECT_TRUE(data::TakeFittingRoom(size_t(9) << 20).isNull());
    // 1 MiB fits both rooms; the 2 MiB room marked 's' is the smaller one, so it is the one
    // expected.
    const QByteArray fit = data::TakeFittingRoom(size_t(1) << 20);
    ASSERT_FALSE(fit.isNull());
    EXPECT_EQ(fit.at(0), 's');
    // With 's' taken, only the 8 MiB room can hold 3 MiB.
    EXPECT_EQ(data::TakeFittingRoom(size_t(3) << 20).at(0), 'l');
    // Both rooms are taken by now, so even a request of zero finds nothing.
    EXPECT_TRUE(data::TakeFittingRoom(0).isNull());
}

}  // namespace
