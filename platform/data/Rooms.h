// Big buffers kept for reuse across requests, process-wide: memory the process holds is written at memory
// speed, while fresh memory costs a page fault per 4 KiB page, which for a big result costs more than the
// work that fills it.
#pragma once

#include <QByteArray>
#include <cstddef>
#include <memory>

namespace data {

// Byte buffers (reply bodies, result blocks). Only a big buffer held by nobody else is kept, up to a few and
// 1 GiB in all; the rest are let go.
void KeepRoom(QByteArray&& block);
// A kept buffer with room for at least bytes (the smallest such), else the biggest kept, else an empty one.
// Its bytes are whatever it held.
QByteArray TakeRoom(size_t bytes);
// The smallest kept buffer with room for at least bytes, else an empty one.
QByteArray TakeFittingRoom(size_t bytes);

// Raw blocks for big vectors (kBigBlock bytes or more): taken from the kept ones when one fits (a kept block
// is never more than twice the size asked), else fresh and marked for huge pages. Freed ones are kept up
// to 512 MiB in all.
inline constexpr size_t kBigBlock = size_t{256} << 10;
void* TakeBlock(size_t bytes);
void KeepBlock(void* block, size_t bytes);
// Lets every kept block go back to the system.
void ReleaseKeptBlocks();

// An allocator that takes its big blocks from the kept ones; small ones come from the ordinary heap.
template <class T>
struct RoomAllocator {
    using value_type = T;
    RoomAllocator() = default;
    template <class U>
    RoomAllocator(const RoomAllocator<U>&) {}
    T* allocate(size_t n) {
        if (n * sizeof(T) < kBigBlock) return std::allocator<T>().allocate(n);
        return static_cast<T*>(TakeBlock(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (n * sizeof(T) < kBigBlock) return std::allocator<T>().deallocate(p, n);
        KeepBlock(p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const RoomAllocator<U>&) const {
        return true;
    }
};

}  // namespace data
