// Memory a piece of work adds to the process: the peak resident size while it runs, less the size before.
// Free heap pages go back to the system first (else work reusing them would seem to add nothing), then the
// kernel's high-water mark is reset (Linux: "5" into /proc/self/clear_refs).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

class PeakMemory {
public:
    PeakMemory() {
        malloc_trim(0);
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        before_ = field("VmRSS:");
    }
    // Megabytes above the resident size at construction (0 when /proc cannot be read).
    double addedMB() const {
        const long peak = field("VmHWM:");
        return peak > before_ ? double(peak - before_) / 1024.0 : 0.0;
    }

private:
    static long field(const char* name) {
        long kb = 0;
        if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::strncmp(line, name, std::strlen(name)) == 0) kb = std::atol(line + std::strlen(name));
            std::fclose(f);
        }
        return kb;
    }
    long before_ = 0;
};
