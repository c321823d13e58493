#pragma once
// Prints an object graph as JSON: objects as {"class", "library", "members"}, arrays as JSON arrays
// (with their lengths when they have several dimensions), primitives as numbers, booleans or texts.
// An object reached a second time prints as {"$ref": id}, so shared objects and loops stay finite.
#include <string>

#include "platform/nrbf/Graph.h"

namespace nrbf {

class JsonDump {
public:
    static std::string Write(const Graph& g);
};

}  // namespace nrbf
