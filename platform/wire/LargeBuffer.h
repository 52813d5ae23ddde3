// Large buffers of the codecs (a big recordset, a big reply body): filled once from start to end, tens of
// megabytes, so their cost is mostly the kernel's page faults.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace wire {

// Asks for huge pages behind the buffer's whole 2 MiB runs (one fault per 2 MiB instead of per 4 KiB).
// Only advice: nothing changes where the system does not offer it.
inline void adviseLargeBuffer(char* data, size_t size) {
#ifdef __linux__
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    if (size < 2 * kHuge) return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace wire
