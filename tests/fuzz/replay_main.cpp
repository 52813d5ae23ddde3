// Replays a fuzz target under the ordinary test run: every file of the given folders (recursively), then a
// bounded number of seeded random mutations of them. A crash or sanitizer report fails the test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the fuzz target this runner is linked with; its return value is ignored here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
// Cap on the size of a corpus file; larger files are skipped, and an insert never grows an input
// past it.
constexpr size_t kMaxInput = 1 << 20;

// Folders are read in the order given; a folder that does not exist contributes nothing, and
// iteration errors land in the error code instead of throwing.
std::vector<std::vector<uint8_t>> loadCorpus(const std::vector<std::string>& dirs) {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& d : dirs) {
        std::error_code ec;
        if (!std::filesystem::exists(d, ec)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(d, ec))
            if (e.is_regular_file()) files.push_back(e.path());
        // Sorting the paths makes the corpus order, and so the input each seeded pick lands on,
        // the same on every run, whatever order the directory listing yields.
        std::sort(files.begin(), files.end());
        for (const auto& p : files) {
            std::ifstream in(p, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (bytes.size() <= kMaxInput) out.push_back(std::move(bytes));
        }
    }
    return out;
}

void mutate(std::vector<uint8_t>& v, std::mt19937& rng) {
    // One to eight edits per mutation, since rng() % 8 gives 0 to 7.
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        switch (rng() % 5) {
        case 0:  // flip a byte
            if (!v.empty()) v[rng() % v.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
            break;
        case 1:  // random byte
            if (!v.empty()) v[rng() % v.size()] = static_cast<uint8_t>(rng());
            break;
        case 2:  // truncate
            // The new length is strictly below the old one and may be zero; a 10-byte input keeps
            // 0 to 9 bytes.
            if (!v.empty()) v.resize(rng() % v.size());
            break;
        case 3:  // insert a byte
            // The position is 0 to size-1, so a byte is never appended after the last one; an
            // empty input gets its first byte at 0.
            if (v.size() < kMaxInput) v.insert(v.begin() + (v.empty() ? 0 : rng() % v.size()), static_cast<uint8_t>(rng()));
            break;
        default:  // write a large little-endian length somewhere
            if (v.size() >= 4) {
                // The start runs from 0 to size-4, so all four bytes fit; a 4-byte input is always
                // overwritten whole.
                size_t at = rng() % (v.size() - 3);
                // Half the time the all-ones value, otherwise any 32-bit value.
                uint32_t big = (rng() % 2) ? 0xFFFFFFFFu : static_cast<uint32_t>(rng());
                std::memcpy(v.data() + at, &big, 4);
            }
            break;
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    long mutations = 0;
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        // "--mutations N" consumes the next argument as the count; a trailing "--mutations" with
        // nothing after it is taken as a folder name.
        if (std::strcmp(argv[i], "--mutations") == 0 && i + 1 < argc) mutations = std::atol(argv[++i]);
        else dirs.emplace_back(argv[i]);
    }
    auto corpus = loadCorpus(dirs);
    // The empty input is always replayed, and it keeps the corpus non-empty, so the modulo pick
    // below never divides by zero when no folder yields files.
    corpus.push_back({});
    for (const auto& input : corpus) LLVMFuzzerTestOneInput(input.data(), input.size());
    // A fixed seed gives the same mutation sequence for the same folders and count, so a failing
    // mutation reproduces on the next run.
    std::mt19937 rng(20261215);
    for (long i = 0; i < mutations; ++i) {
        // Mutates a copy, so every pick starts from an unmutated corpus entry.
        auto v = corpus[rng() % corpus.size()];
        mutate(v, rng);
        LLVMFuzzerTestOneInput(v.data(), v.size());
    }
    // The input count includes the added empty input.
    std::printf("replayed %zu inputs and %ld mutations\n", corpus.size(), mutations);
    return 0;
}
