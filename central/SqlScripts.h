// The schema and seed scripts compiled into the server: "schema/<db>.sql", "seed/<db>.sql",
// "seed/demo_<db>.sql", and per area "schema/<db>_<area>.sql", "seed/<db>_<area>.sql", "seed/demo_<db>_<area>.sql".
#pragma once

#include <vector>

namespace central {

struct SqlScript {
    const char* path;
    const char* text;  // UTF-8
};

const std::vector<SqlScript>& sqlScripts();

// The files of central/seed/files that a demo server puts into its file store: path below that folder
// with '/' ("D/QXRT_UPLOADS/imp_template/导入格式.xlsx" is the server path D:\QXRT_UPLOADS\imp_template\导入格式.xlsx).
struct SeedFile {
    const char* path;  // UTF-8
    const unsigned char* bytes;
    unsigned long size;
};

const std::vector<SeedFile>& seedFiles();

}  // namespace central
