// Fuzz target: the .xlsx workbook reader (minizip and pugixml underneath). Any input is read or refused with
// WorkbookError; what is read can be walked cell by cell. The .xls path is left out: mutated BIFF files
// make freexl itself read past a stack buffer of its own (in its iconv call while opening), which this
// project cannot mend.
#include "platform/workbook/Workbook.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The readers take a path: one scratch file per process, rewritten for every input.
const std::string& scratchPath() {
    static const std::string path = [] {
        char name[] = "/tmp/workbook_fuzzer_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    FILE* f = std::fopen(scratchPath().c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    try {
        const workbook::Workbook book = workbook::Workbook::LoadXlsx(QString::fromStdString(scratchPath()));
        for (int s = 0; s < book.SheetCount(); ++s) {
            const workbook::Sheet& sheet = book.Sheets(s);
            for (int r = 0; r <= sheet.LastRow() && r < 256; ++r)
                for (int c = 0; c <= sheet.LastCol() && c < 64; ++c) (void)sheet.Cells(r, c).AsString();
        }
    } catch (const workbook::WorkbookError&) {
    }
    return 0;
}
