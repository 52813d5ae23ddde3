// Kept big buffers: byte buffers for bodies and blocks, raw blocks for the dataset's column vectors.
#include "platform/data/Rooms.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace data {

namespace {

constexpr qsizetype kMinRoom = qsizetype{1} << 20;
constexpr size_t kMaxRooms = 4;
constexpr qsizetype kMaxRoomBytes = qsizetype{1} << 30;  // the biggest reply body there can be

constexpr size_t kMaxKeptBlocks = 256;  // a dataset of 20 columns holds some 60 big vectors
constexpr size_t kMaxKeptBlockBytes = size_t{512} << 20;
constexpr size_t kHugePage = size_t{2} << 20;

struct Rooms {
    std::mutex mutex;
    std::vector<QByteArray> kept;
};

Rooms& rooms() {
    static Rooms r;
    return r;
}

struct Block {
    void* p;
    size_t size;
};

struct Blocks {
    std::mutex mutex;
    std::vector<Block> kept;
    size_t keptBytes = 0;
    std::unordered_map<void*, size_t> live;  // block -> its real size, which may exceed what was asked
};

Blocks& blocks() {
    static Blocks* b = new Blocks;  // never destroyed: vectors of static objects free into it at exit
    return *b;
}

// A block of 2 MiB or more aligned to huge pages and marked for them: it then faults in once per 2 MiB.
void* freshBlock(size_t size) {
    if (size < kHugePage) {
        void* p = std::malloc(size);
        if (!p) throw std::bad_alloc();
        return p;
    }
    void* p = nullptr;
    if (posix_memalign(&p, kHugePage, size) != 0) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, size, MADV_HUGEPAGE);  // advice only: without it the block works the same
#endif
    return p;
}

}  // namespace

void KeepRoom(QByteArray&& block) {
    if (block.capacity() < kMinRoom || !block.isDetached()) return;
    Rooms& r = rooms();
    const std::lock_guard lock(r.mutex);
    qsizetype total = block.capacity();
    for (const QByteArray& k : r.kept) total += k.capacity();
    if (r.kept.size() < kMaxRooms && total <= kMaxRoomBytes) r.kept.push_back(std::move(block));
}

namespace {

QByteArray takeRoom(size_t bytes, bool fitting) {
    Rooms& r = rooms();
    const std::lock_guard lock(r.mutex);
    if (r.kept.empty()) return {};
    auto best = r.kept.end(), biggest = r.kept.begin();
    for (auto it = r.kept.begin(); it != r.kept.end(); ++it) {
        if (it->capacity() > biggest->capacity()) biggest = it;
        if (size_t(it->capacity()) >= bytes && (best == r.kept.end() || it->capacity() < best->capacity())) best = it;
    }
    if (best == r.kept.end() && fitting) return {};
    const auto pick = best != r.kept.end() ? best : biggest;
    QByteArray room = std::move(*pick);
    r.kept.erase(pick);
    return room;
}

}  // namespace

QByteArray TakeRoom(size_t bytes) { return takeRoom(bytes, false); }

QByteArray TakeFittingRoom(size_t bytes) { return takeRoom(bytes, true); }

void* TakeBlock(size_t bytes) {
    Blocks& b = blocks();
    {
        const std::lock_guard lock(b.mutex);
        auto best = b.kept.end();
        for (auto it = b.kept.begin(); it != b.kept.end(); ++it)
            if (it->size >= bytes && it->size / 2 <= bytes && (best == b.kept.end() || it->size < best->size))
                best = it;
        if (best != b.kept.end()) {
            const Block taken = *best;
            b.kept.erase(best);
            b.keptBytes -= taken.size;
            b.live[taken.p] = taken.size;
            return taken.p;
        }
    }
    // Huge pages only for blocks that can hold one; a smaller block keeps its size, so that it fits again.
    const size_t size = bytes >= kHugePage ? (bytes + kHugePage - 1) / kHugePage * kHugePage : bytes;
    void* p = freshBlock(size);
    const std::lock_guard lock(b.mutex);
    b.live[p] = size;
    return p;
}

void KeepBlock(void* block, size_t bytes) {
    Blocks& b = blocks();
    const std::lock_guard lock(b.mutex);
    const auto it = b.live.find(block);
    const size_t size = it != b.live.end() ? it->second : bytes;
    if (it != b.live.end()) b.live.erase(it);
    if (b.kept.size() < kMaxKeptBlocks && b.keptBytes + size <= kMaxKeptBlockBytes) {
        b.kept.push_back({block, size});
        b.keptBytes += size;
        return;
    }
    std::free(block);
}

void ReleaseKeptBlocks() {
    Blocks& b = blocks();
    const std::lock_guard lock(b.mutex);
    for (const Block& k : b.kept) std::free(k.p);
    b.kept.clear();
    b.keptBytes = 0;
}

}  // namespace data
