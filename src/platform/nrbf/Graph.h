#pragma once
// The object graph of an MS-NRBF stream, as the reader produces it and the writer consumes it.
// Strings, objects and arrays are nodes in one table; values point at nodes by index, so shared
// objects and reference loops need no ownership cycles.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A name of a primitive type as the format's documents spell it ("Int32").
const char* PrimitiveName(PrimitiveType t);
// A type that may stand in a member or primitive array (not None, Null, String or the unused 4).
bool IsValuePrimitive(PrimitiveType t);

// The declared type of a member or of array elements.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library that defines it

    static MemberType Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static MemberType Of(BinaryType b) { return {b, PrimitiveType::None, {}, {}}; }
    static MemberType PrimitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
    static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}}; }
    static MemberType Class(std::string name, std::string lib) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(lib)};
    }
    bool operator==(const MemberType&) const = default;
};

// The metadata of a class record: name, member names and types, library.
struct ClassInfo {
    std::string name;
    std::string library;  // empty: a system class
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the record carried no types
    bool valueType = false;  // written inline with a negative id, as the peer does for enums and structs

    bool hasTypes() const { return memberTypes.size() == memberNames.size(); }
    int IndexOf(std::string_view member) const;
};

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Node };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    uint32_t node = 0;  // Node; for Decimal, the String node holding its text
    uint64_t bits = 0;  // Primitive payload (integers sign-extended, floats by bit pattern)

    static Value Null() { return {}; }
    static Value Ref(uint32_t n) { return {Kind::Node, PrimitiveType::None, n, 0}; }
    static Value Raw(PrimitiveType t, uint64_t bits) { return {Kind::Primitive, t, 0, bits}; }
    static Value Bool(bool b) { return Raw(PrimitiveType::Boolean, b ? 1 : 0); }
    static Value Int32(int32_t v) { return Raw(PrimitiveType::Int32, static_cast<uint64_t>(static_cast<int64_t>(v))); }
    static Value Single(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return Raw(PrimitiveType::Single, u);
    }
    static Value Double(double d) {
        uint64_t u;
        std::memcpy(&u, &d, 8);
        return Raw(PrimitiveType::Double, u);
    }

    bool isNull() const { return kind == Kind::Null; }
    bool is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    int64_t asInt() const { return static_cast<int64_t>(bits); }
    float asSingle() const {
        uint32_t u = static_cast<uint32_t>(bits);
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double asDouble() const {
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
};

struct Node {
    enum class Kind : uint8_t { String, Object, Array };
    Kind kind = Kind::String;
    int32_t id = 0;                        // object id in the stream it was read from
    std::string text;                      // String
    std::shared_ptr<const ClassInfo> cls;  // Object
    MemberType element;                    // Array
    ArrayShape shape = ArrayShape::Single;
    std::vector<int32_t> lengths;          // Array: one per dimension
    std::vector<int32_t> lowerBounds;      // Array: offset shapes only
    std::vector<Value> values;             // Object members in class order; Array elements, row-major
};

struct Graph {
    std::vector<Node> nodes;
    Value root;

    uint32_t AddString(std::string text);
    uint32_t AddObject(std::shared_ptr<const ClassInfo> cls);
    uint32_t AddArray(MemberType element, size_t length);

    const Node* Get(const Value& v) const { return v.kind == Value::Kind::Node ? &nodes[v.node] : nullptr; }
    // The member of an object node by name, or nullptr.
    const Value* Member(const Node& object, std::string_view name) const;
};

}  // namespace nrbf
