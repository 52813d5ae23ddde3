// A stamped stand-in program for the tests: it waits to be ended (optionally ignoring SIGTERM), or, with
// --record FILE, writes its arguments one per line to FILE and ends.
#include "platform/os/VersionStamp.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--record") == 0) {
        FILE* f = std::fopen(argv[2], "w");
        if (!f)
            return 1;
        for (int i = 3; i < argc; ++i)
            std::fprintf(f, "%s\n", argv[i]);
        std::fclose(f);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--ignore-term") == 0)
        std::signal(SIGTERM, SIG_IGN);
    for (int i = 0; i < 600; ++i)
        ::sleep(1);
    return 0;
}
