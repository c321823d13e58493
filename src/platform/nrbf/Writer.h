#pragma once
// Writes an object graph as one MS-NRBF stream, the way the peer serializer lays it out: the root
// first, libraries before their first use, each class's metadata once (later objects of the class
// refer to it), strings and value-type objects inline, other objects and arrays by reference and
// written once each, runs of nulls in arrays compacted.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace nrbf {

class Writer {
public:
    // Appends the stream to `out`; false (with `error`) when the graph is inconsistent.
    static bool Write(const Graph& g, std::vector<uint8_t>& out, std::string& error);
};

}  // namespace nrbf
