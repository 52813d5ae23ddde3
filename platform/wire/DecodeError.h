// The one error type of every reader of outside bytes: what went wrong and where.
#pragma once

#include <QString>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace wire {

enum class DecodeFault {
    Truncated,  // the bytes end before the structure does
    Invalid,    // the bytes are present but not of the format (bad token, bad length, bad count)
};

class DecodeError : public std::runtime_error {
public:
    DecodeError(DecodeFault fault, size_t offset, const std::string& what)
        : std::runtime_error(what + " at offset " + std::to_string(offset)), fault_(fault), offset_(offset) {}
    DecodeFault fault() const { return fault_; }
    size_t offset() const { return offset_; }

private:
    DecodeFault fault_;
    size_t offset_;
};

}  // namespace wire
