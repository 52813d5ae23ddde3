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

}  // namespace central
