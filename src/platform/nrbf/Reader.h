#pragma once
// Reads one MS-NRBF object graph. The reader checks every length, id, count and type against the
// bytes at hand and its limits, and returns an error for anything it cannot take; it never trusts
// a count before the bytes for it exist. Bytes after the message end are ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/nrbf/Graph.h"

namespace nrbf {

struct ReadLimits {
    size_t maxValues = size_t{1} << 22;  // members and array elements of the whole graph
    size_t maxNodes = size_t{1} << 20;
    int maxDepth = 64;                   // records nested inline
};

class Reader {
public:
    // Fills `out` and returns true, or returns false with `error` set ("offset N: what").
    static bool Read(std::span<const uint8_t> bytes, Graph& out, std::string& error, const ReadLimits& limits = {});
};

}  // namespace nrbf
