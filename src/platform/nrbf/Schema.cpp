/*
 * Builds and compares the type names that tie C++ types to graph nodes, and holds the single
 * library name shared by encoding and decoding. The codecs in Schema.h compose class names with
 * the helpers in detail, and call CheckArray or CheckObject before they read a node's contents.
 * Both checks compare names through PlainTypeName, so the assembly part of a generic argument does
 * not decide a match.
 */
#include "platform/nrbf/Schema.h"

namespace nrbf {

namespace {
std::string& LibraryName() {
    static std::string name = "Slidestack, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    return name;
}
// Begins with a comma and a space because QualifiedSystem appends it directly to the type name.
constexpr const char* kCoreLibrary = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}  // namespace

const std::string& GameLibrary() { return LibraryName(); }
void SetGameLibrary(std::string name) { LibraryName() = std::move(name); }

std::string PlainTypeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '[') ++depth;
        if (c == ']') --depth;
        // Inside brackets a comma followed by a space starts an assembly qualification, while the
        // comma between two arguments is followed by '[' and is kept. The skip stops just before
        // ']' so that the next turn still copies the bracket and lowers depth: "A`2[[K, L],[V,
        // L]]" becomes "A`2[[K],[V]]".
        if (depth > 0 && c == ',' && i + 1 < name.size() && name[i + 1] == ' ') {
            while (i + 1 < name.size() && name[i + 1] != ']') ++i;  // skip ", Assembly, Version=..."
            continue;
        }
        out += c;
    }
    return out;
}

// The library of a Class type is left out of the comparison on purpose; the kinds that reach
// default carry no further detail to compare.
bool SameType(const MemberType& a, const MemberType& b) {
    if (a.binary != b.binary) return false;
    switch (a.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: return a.primitive == b.primitive;
        case BinaryType::SystemClass:
        case BinaryType::Class: return PlainTypeName(a.className) == PlainTypeName(b.className);
        default: return true;
    }
}

std::string DescribeType(const MemberType& m) {
    switch (m.binary) {
        case BinaryType::Primitive: return PrimitiveName(m.primitive);
        case BinaryType::PrimitiveArray: return std::string(PrimitiveName(m.primitive)) + "[]";
        case BinaryType::String: return "String";
        case BinaryType::Object: return "Object";
        case BinaryType::ObjectArray: return "Object[]";
        case BinaryType::StringArray: return "String[]";
        default: return m.className;
    }
}

namespace detail {

std::string SystemName(PrimitiveType p) { return QualifiedSystem(std::string("System.") + PrimitiveName(p)); }
std::string QualifiedSystem(const std::string& fullName) { return fullName + kCoreLibrary; }
std::string ListClassName(const std::string& qualifiedArgument) {
    return "System.Collections.Generic.List`1[[" + qualifiedArgument + "]]";
}
std::string DictionaryClassName(const std::string& qualifiedKey, const std::string& qualifiedValue) {
    return "System.Collections.Generic.Dictionary`2[[" + qualifiedKey + "],[" + qualifiedValue + "]]";
}
std::string KeyValuePairClassName(const std::string& qualifiedKey, const std::string& qualifiedValue) {
    return "System.Collections.Generic.KeyValuePair`2[[" + qualifiedKey + "],[" + qualifiedValue + "]]";
}
std::string ComparerClassName(const std::string& qualifiedKey) {
    return "System.Collections.Generic.GenericEqualityComparer`1[[" + qualifiedKey + "]]";
}

// Tries each number upward by odd trial division: 1 and 2 entries give 3, 4 gives 5, and 8 gives
// 11 because 9 is divisible by 3.
int32_t DictionaryHashSize(size_t count) {
    if (count == 0) return 0;
    // The peer sizes its table to a prime of at least the entry count.
    for (size_t p = count < 3 ? 3 : count;; ++p) {
        bool prime = p % 2 != 0;
        for (size_t f = 3; prime && f * f <= p; f += 2) prime = p % f != 0;
        if (prime) return static_cast<int32_t>(p);
    }
}

// On success `out` points into the decoder's graph, so it is valid only as long as that graph;
// after a failure it must not be used.
bool CheckArray(Decoder& d, const Value& v, const MemberType& element, const Node*& out) {
    out = d.graph.Get(v);
    if (!out || out->kind != Node::Kind::Array) return d.Fail("expected an array");
    if (out->shape != ArrayShape::Single || out->lengths.size() != 1) return d.Fail("expected a single-dimension array");
    if (!SameType(out->element, element))
        return d.Fail("array of " + DescribeType(out->element) + ", expected " + DescribeType(element));
    return true;
}

bool CheckObject(Decoder& d, const Value& v, const std::string& className, const Node*& out) {
    out = d.graph.Get(v);
    if (!out || out->kind != Node::Kind::Object) return d.Fail("expected an object of class " + className);
    // The exact comparison comes first so that the usual match builds no stripped copies of the
    // names.
    if (out->cls->name != className && PlainTypeName(out->cls->name) != PlainTypeName(className))
        return d.Fail("class " + out->cls->name + ", expected " + className);
    return true;
}

}  // namespace detail

}  // namespace nrbf
