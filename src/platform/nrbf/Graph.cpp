/*
 * Builds and queries a graph whose nodes are strings, objects or arrays. The Add methods append a
 * node to one shared list and return its index, which is how callers refer to it afterwards. An
 * object node holds its values in the member order of its ClassInfo, and Member relies on that
 * match to go from a name to a value.
 */
#include "platform/nrbf/Graph.h"

namespace nrbf {

const char* PrimitiveName(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
        default: return "None";
    }
}

// Decided by the enumerators' numbers, 1 to 16 without 4, so renumbering PrimitiveType changes the
// answer.
bool IsValuePrimitive(PrimitiveType t) {
    const auto v = static_cast<uint8_t>(t);
    return v >= 1 && v <= 16 && v != 4;
}

// Linear search for an exact match; with duplicate names the first one wins, and -1 means not
// found.
int ClassInfo::IndexOf(std::string_view member) const {
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

uint32_t Graph::AddString(std::string text) {
    Node& n = nodes.emplace_back();
    n.kind = Node::Kind::String;
    n.text = std::move(text);
    return static_cast<uint32_t>(nodes.size() - 1);
}

uint32_t Graph::AddObject(std::shared_ptr<const ClassInfo> cls) {
    Node& n = nodes.emplace_back();
    n.kind = Node::Kind::Object;
    // Must come before cls is moved from on the next line. It gives each member a default value
    // slot, and cls must not be null.
    n.values.resize(cls->memberNames.size());
    n.cls = std::move(cls);
    return static_cast<uint32_t>(nodes.size() - 1);
}

uint32_t Graph::AddArray(MemberType element, size_t length) {
    Node& n = nodes.emplace_back();
    n.kind = Node::Kind::Array;
    n.element = std::move(element);
    // The length is narrowed to int32 here, so it has to fit that range.
    n.lengths.push_back(static_cast<int32_t>(length));
    n.values.resize(length);
    return static_cast<uint32_t>(nodes.size() - 1);
}

// Gives null both for a node that is not an object and for an unknown name. The result points into
// the node's own values, so don't keep it across changes to them.
const Value* Graph::Member(const Node& object, std::string_view name) const {
    if (object.kind != Node::Kind::Object) return nullptr;
    const int i = object.cls->IndexOf(name);
    return i < 0 ? nullptr : &object.values[static_cast<size_t>(i)];
}

}  // namespace nrbf
