/*
 * Converts C++ values to graph nodes and back through one Codec specialisation per kind of type,
 * chosen at compile time. Encode goes from a record's Schema() through the field codecs into a
 * Graph, which Writer turns into bytes; Decode has Reader build the Graph and then walks it from
 * the root with the same codecs. Encoder and Decoder carry the shared state down the recursion:
 * the graph, the library name, the first error and the depth. Class descriptions are cached and
 * shared, which lets the writer emit each description once and refer back to it. A schema must
 * have all its fields before its first use.
 */
#pragma once
// Binds plain structs to save records. A record struct names its class and its members in order:
//
//   struct PlayerData {
//       int32_t bestLevelEver = 1;
//       std::vector<bool> unlockedBoolSkins;
//       static const nrbf::Record<PlayerData>& Schema();
//   };
//   const nrbf::Record<PlayerData>& PlayerData::Schema() {
//       static const auto s = nrbf::Record<PlayerData>("PlayerData")
//           .Field("bestLevelEver", &PlayerData::bestLevelEver)
//           .Field("unlockedBoolSkins", &PlayerData::unlockedBoolSkins);
//       return s;
//   }
//
// Member types follow the C++ types: integers, bool, float and double are primitives,
// std::string a string, std::vector<T> an array, nrbf::List<T> a generic list in the peer's
// standard form (_items, _size, _version), nrbf::Dictionary<K, V> a generic dictionary in its
// standard form (Version, Comparer, HashSize, KeyValuePairs), an enum with an EnumName a nested
// record holding `value__`, and a struct with a Schema() a nested record of its own.
//
// Decoding is strict: the class name, every member's name and declared type, every value's type
// and every length must match; members the struct does not know are ignored.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace nrbf {

// The library name written for the game's own record classes (default: the name the stored files carry).
const std::string& GameLibrary();
// Encoding takes this name as its default library and decoding uses it to build the expected type
// names. The cached class descriptions remember the library they were built for, so a changed name
// makes them rebuild on their next use.
void SetGameLibrary(std::string name);

// A type name with the assembly qualifications of its generic arguments removed, so that records
// written under another library name still bind ("List`1[[Inner, Lib, Version=...]]" -> "List`1[[Inner]]").
std::string PlainTypeName(std::string_view name);
// Same type, whatever library each side names.
bool SameType(const MemberType& a, const MemberType& b);
std::string DescribeType(const MemberType& m);

// A type of its own so that Codec<List<T>> is chosen: a plain std::vector<T> is stored as a bare
// array, while this one is stored as an object that holds an array.
template <class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
};

// Keys are strings or integer primitives (they compare with the default equality comparer).
// Entries are kept sorted by key; a file that names one key twice does not decode.
template <class K, class V>
struct Dictionary : std::map<K, V> {
    using std::map<K, V>::map;
};

// Specialise for every enum that is saved: template <> struct nrbf::EnumName<AnimalType> { static constexpr const char* value = "AnimalType"; };
template <class E>
struct EnumName;

template <class T>
class Record;

// Both members are borrowed and must outlive the encoding call. Codecs add nodes to the graph
// while they run, so node indexes are kept across calls and references into nodes are not.
struct Encoder {
    Graph& graph;
    const std::string& library;
};

// State of one decoding pass over a graph that it only reads. Codecs return false as soon as
// something does not match, and the callers pass that result up.
struct Decoder {
    const Graph& graph;
    std::string& error;
    // Raised around each record field and each dictionary entry, and lowered again whether or not
    // the value decoded; Record::Decode tests it.
    int depth = 0;
    bool Fail(std::string what) {
        // The first message wins, so the innermost cause survives while outer levels call Fail
        // again on the way up. The string must be empty at the start, or a new failure is not
        // recorded in it.
        if (error.empty()) error = std::move(what);
        return false;
    }
};

// Left undefined so that a type without a specialisation fails to compile. A specialisation
// supplies Type, Encode and Decode; the list and dictionary ones also supply Name, which Qualified
// looks for.
template <class T>
struct Codec;

namespace detail {

template <class T>
concept HasSchema = requires { T::Schema(); };
// An enum without an EnumName does not satisfy this and gets no codec, so the name must be
// specialised before the enum is used in a schema.
template <class T>
concept IsEnum = std::is_enum_v<T> && requires { EnumName<T>::value; };

// Matches the exact type with no promotion. Types outside the list, such as plain char or an enum,
// give None and therefore fail IsPrimitive.
template <class T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, int8_t>) return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, uint8_t>) return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, int16_t>) return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>) return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>) return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>) return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
    else return PrimitiveType::None;
}
template <class T>
concept IsPrimitive = PrimitiveOf<T>() != PrimitiveType::None;

// The assembly-qualified name of a type, as generic arguments spell it.
std::string SystemName(PrimitiveType p);
std::string QualifiedSystem(const std::string& fullName);
std::string ListClassName(const std::string& qualifiedArgument);
std::string DictionaryClassName(const std::string& qualifiedKey, const std::string& qualifiedValue);
std::string KeyValuePairClassName(const std::string& qualifiedKey, const std::string& qualifiedValue);
std::string ComparerClassName(const std::string& qualifiedKey);
// The capacity a dictionary of `count` entries reports (0 for one that never held any).
int32_t DictionaryHashSize(size_t count);
bool CheckArray(Decoder& d, const Value& v, const MemberType& element, const Node*& out);
bool CheckObject(Decoder& d, const Value& v, const std::string& className, const Node*& out);

// Declared here because the list and dictionary codecs need it for their names, and defined after
// the codecs because it asks them for theirs.
template <class T>
std::string Qualified(const std::string& lib);

}  // namespace detail

// ---- primitives -------------------------------------------------------------------------------
template <detail::IsPrimitive T>
struct Codec<T> {
    static constexpr PrimitiveType kType = detail::PrimitiveOf<T>();
    static MemberType Type(const std::string&) { return MemberType::Primitive(kType); }
    // Puts the value into the 64-bit field of a Value. Floating-point numbers keep their bit
    // pattern, so 1.0f becomes 0x3F800000 and not the integer 1.
    static Value Encode(const T& v, Encoder&) {
        uint64_t bits = 0;
        if constexpr (std::is_same_v<T, float>) {
            uint32_t u;
            std::memcpy(&u, &v, 4);
            bits = u;
        } else if constexpr (std::is_same_v<T, double>) {
            std::memcpy(&bits, &v, 8);
        } else if constexpr (std::is_signed_v<T>) {
            // Going through int64_t extends the sign: an int8_t of -1 fills all 64 bits with ones.
            // The writer later keeps just the low bytes that the type needs.
            bits = static_cast<uint64_t>(static_cast<int64_t>(v));
        } else {
            bits = static_cast<uint64_t>(v);
        }
        return Value::Raw(kType, bits);
    }
    static bool Decode(const Value& v, T& out, Decoder& d) {
        // No widening is done: an Int16 value does not decode into an int32_t even though it would
        // fit.
        if (!v.is(kType)) return d.Fail(std::string("expected a value of type ") + PrimitiveName(kType));
        if constexpr (std::is_same_v<T, float>) {
            out = v.asSingle();
        } else if constexpr (std::is_same_v<T, double>) {
            out = v.asDouble();
        } else if constexpr (std::is_same_v<T, bool>) {
            out = v.bits != 0;
        } else {
            // Keeps the low bits for the width of T, which undoes the sign extension made by
            // Encode.
            out = static_cast<T>(v.bits);
        }
        return true;
    }
};

// ---- strings ------------------------------------------------------------------------------------
template <>
struct Codec<std::string> {
    static MemberType Type(const std::string&) { return MemberType::Of(BinaryType::String); }
    static Value Encode(const std::string& s, Encoder& e) { return Value::Ref(e.graph.AddString(s)); }
    // A null reference decodes to an empty string, so null and empty are not told apart
    // afterwards; encoding the result adds a string node, not a null.
    static bool Decode(const Value& v, std::string& out, Decoder& d) {
        if (v.isNull()) {
            out.clear();
            return true;
        }
        const Node* n = d.graph.Get(v);
        if (!n || n->kind != Node::Kind::String) return d.Fail("expected a string");
        out = n->text;
        return true;
    }
};

// ---- arrays -----------------------------------------------------------------------------------
namespace detail {
// Derives the declared type of an array from its element's type. Primitives, strings and objects
// have array kinds of their own; a generic list or a record gets "[]" after its class name, so a
// record "Inner" gives the class "Inner[]" in the same library.
template <class T>
MemberType ArrayOf(const std::string& lib) {
    const MemberType e = Codec<T>::Type(lib);
    switch (e.binary) {
        case BinaryType::Primitive: return MemberType::PrimitiveArray(e.primitive);
        case BinaryType::String: return MemberType::Of(BinaryType::StringArray);
        case BinaryType::Object: return MemberType::Of(BinaryType::ObjectArray);
        case BinaryType::SystemClass: return MemberType::SystemClass(e.className + "[]");
        default: return MemberType::Class(e.className + "[]", e.library);
    }
}
template <class T>
Value EncodeArray(const std::vector<T>& items, Encoder& e) {
    const uint32_t n = e.graph.AddArray(Codec<T>::Type(e.library), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The element is encoded before nodes[n] is looked up, because encoding may add nodes and
        // move the storage that a reference would point into.
        const Value v = Codec<T>::Encode(items[i], e);
        e.graph.nodes[n].values[i] = v;
    }
    return Value::Ref(n);
}
// Decodes the first `count` elements (all when count < 0).
template <class T>
bool DecodeArray(const Value& v, std::vector<T>& out, Decoder& d, int64_t count = -1) {
    out.clear();
    // Null stands for an empty array when all elements or zero elements are wanted. A list that
    // claims 3 items but has no array fails here.
    if (v.isNull()) return count <= 0 ? true : d.Fail("missing array");
    const Node* n;
    if (!CheckArray(d, v, Codec<T>::Type(GameLibrary()), n)) return false;
    // A list's array may be longer than the list: with _size 2 and four items, the first two are
    // decoded and the rest ignored, while _size 5 fails. The check comes before resize, so the
    // allocation is bounded by the values really present.
    const size_t take = count < 0 ? n->values.size() : static_cast<size_t>(count);
    if (take > n->values.size()) return d.Fail("list size beyond its items");
    out.resize(take);
    for (size_t i = 0; i < take; ++i) {
        // Decoding goes through a local because an element of std::vector<bool> is a proxy and
        // cannot bind to the bool& that the codec takes.
        T item{};
        if (!Codec<T>::Decode(n->values[i], item, d)) return false;
        out[i] = std::move(item);
    }
    return true;
}
}  // namespace detail

template <class T>
struct Codec<std::vector<T>> {
    static MemberType Type(const std::string& lib) { return detail::ArrayOf<T>(lib); }
    static Value Encode(const std::vector<T>& items, Encoder& e) { return detail::EncodeArray(items, e); }
    static bool Decode(const Value& v, std::vector<T>& out, Decoder& d) { return detail::DecodeArray(v, out, d); }
};

// ---- generic lists ------------------------------------------------------------------------------
template <class T>
struct Codec<List<T>> {
    static std::string Name(const std::string& lib) { return detail::ListClassName(detail::Qualified<T>(lib)); }
    static MemberType Type(const std::string& lib) { return MemberType::SystemClass(Name(lib)); }
    // Returns the same pointer for repeated calls with one library. The writer recognises a class
    // by that address, so a fresh object per call would make it write the full description for
    // every list. One library is remembered per T; a different one replaces it.
    static std::shared_ptr<const ClassInfo> Info(const std::string& lib) {
        static std::shared_ptr<const ClassInfo> cached;
        static std::string cachedLib;
        if (!cached || cachedLib != lib) {
            auto c = std::make_shared<ClassInfo>();
            c->name = Name(lib);
            // The order fixes the slots: Encode stores the array, size and version at indexes 0, 1
            // and 2.
            c->memberNames = {"_items", "_size", "_version"};
            c->memberTypes = {detail::ArrayOf<T>(lib), MemberType::Primitive(PrimitiveType::Int32),
                              MemberType::Primitive(PrimitiveType::Int32)};
            cached = std::move(c);
            cachedLib = lib;
        }
        return cached;
    }
    static Value Encode(const List<T>& items, Encoder& e) {
        const uint32_t n = e.graph.AddObject(Info(e.library));
        const Value arr = detail::EncodeArray<T>(items, e);
        // Taken only after EncodeArray has returned, since adding the array and its elements may
        // move the nodes.
        auto& values = e.graph.nodes[n].values;
        values[0] = arr;
        // The array is written with exactly this many elements, without spare capacity.
        values[1] = Value::Int32(static_cast<int32_t>(items.size()));
        values[2] = Value::Int32(0);
        return Value::Ref(n);
    }
    // A null list decodes as empty. The _version member is not looked at, so a list without it
    // still loads.
    static bool Decode(const Value& v, List<T>& out, Decoder& d) {
        out.clear();
        if (v.isNull()) return true;
        const Node* n;
        if (!detail::CheckObject(d, v, Name(GameLibrary()), n)) return false;
        const Value* items = d.graph.Member(*n, "_items");
        const Value* size = d.graph.Member(*n, "_size");
        if (!items || !size) return d.Fail("list without _items or _size");
        // A negative size has to be refused here because DecodeArray takes a negative count to
        // mean all elements.
        if (!size->is(PrimitiveType::Int32) || size->asInt() < 0) return d.Fail("bad list size");
        return detail::DecodeArray<T>(*items, out, d, size->asInt());
    }
};

// ---- generic dictionaries --------------------------------------------------------------------
// An empty dictionary is written as a new one (no KeyValuePairs member); a filled one carries its
// entries as an array of key/value structs. Reading accepts any comparer record and a missing or
// null KeyValuePairs.
template <class K, class V>
struct Codec<Dictionary<K, V>> {
    static_assert(std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool>),
                  "dictionary keys are strings or integers");

    static std::string Name(const std::string& lib) {
        return detail::DictionaryClassName(detail::Qualified<K>(lib), detail::Qualified<V>(lib));
    }
    // Names the pair class itself; the declared type of the KeyValuePairs member is this name with
    // "[]" added. It must use the same arguments as Name.
    static std::string PairName(const std::string& lib) {
        return detail::KeyValuePairClassName(detail::Qualified<K>(lib), detail::Qualified<V>(lib));
    }
    static MemberType Type(const std::string& lib) { return MemberType::SystemClass(Name(lib)); }

    // The class descriptions one dictionary type needs, built together for a single library so
    // that they cannot disagree on it.
    struct Infos {
        std::string lib;
        std::shared_ptr<const ClassInfo> empty, filled, pair, comparer;
    };
    // Cached for the same reason as the list description: the writer knows classes by address. All
    // four descriptions are replaced when the library changes.
    static const Infos& Info(const std::string& lib) {
        static Infos cached;
        if (!cached.empty || cached.lib != lib) {
            const MemberType i32 = MemberType::Primitive(PrimitiveType::Int32);
            const MemberType comparerType =
                MemberType::SystemClass(detail::ComparerClassName(detail::Qualified<K>(lib)));
            auto empty = std::make_shared<ClassInfo>();
            empty->name = Name(lib);
            empty->memberNames = {"Version", "Comparer", "HashSize"};
            empty->memberTypes = {i32, comparerType, i32};
            // Copied from the empty form, so the first three members keep the same slots in both
            // and Encode can fill them alike; KeyValuePairs becomes slot 3.
            auto filled = std::make_shared<ClassInfo>(*empty);
            filled->memberNames.push_back("KeyValuePairs");
            filled->memberTypes.push_back(MemberType::SystemClass(PairName(lib) + "[]"));
            auto pair = std::make_shared<ClassInfo>();
            pair->name = PairName(lib);
            pair->memberNames = {"key", "value"};
            pair->memberTypes = {Codec<K>::Type(lib), Codec<V>::Type(lib)};
            // Makes the writer put each pair inside the array record instead of writing a
            // reference to a separate object.
            pair->valueType = true;
            auto comparer = std::make_shared<ClassInfo>();
            // The comparer has a class name and no members; it is written so that the Comparer
            // slot refers to an object.
            comparer->name = comparerType.className;
            cached = {lib, std::move(empty), std::move(filled), std::move(pair), std::move(comparer)};
        }
        return cached;
    }

    // Adds the dictionary, its comparer and, if there are entries, the pair array with one pair
    // node per entry. The dictionary's own slots are filled last, when no more nodes are added.
    static Value Encode(const Dictionary<K, V>& items, Encoder& e) {
        const Infos& info = Info(e.library);
        const bool any = !items.empty();
        const uint32_t n = e.graph.AddObject(any ? info.filled : info.empty);
        const uint32_t comparer = e.graph.AddObject(info.comparer);
        Value pairs;
        if (any) {
            const uint32_t arr = e.graph.AddArray(MemberType::SystemClass(PairName(e.library)), items.size());
            size_t i = 0;
            // The map iterates in key order, so equal dictionaries are written alike whatever
            // order their entries were inserted in.
            for (const auto& [key, value] : items) {
                const uint32_t p = e.graph.AddObject(info.pair);
                const Value k = Codec<K>::Encode(key, e);
                const Value v = Codec<V>::Encode(value, e);
                // Key and value are both encoded before the pair node is looked up, because a
                // string key or a record value adds nodes.
                e.graph.nodes[p].values = {k, v};
                e.graph.nodes[arr].values[i++] = Value::Ref(p);
            }
            pairs = Value::Ref(arr);
        }
        auto& values = e.graph.nodes[n].values;
        values[0] = Value::Int32(static_cast<int32_t>(items.size()));  // one change per entry added
        values[1] = Value::Ref(comparer);
        values[2] = Value::Int32(detail::DictionaryHashSize(items.size()));
        if (any) values[3] = pairs;
        return Value::Ref(n);
    }

    // Rebuilds the map from the pairs alone. Version, Comparer and HashSize are not read, so a
    // wrong count in them has no effect.
    static bool Decode(const Value& v, Dictionary<K, V>& out, Decoder& d) {
        out.clear();
        if (v.isNull()) return true;
        const Node* n;
        if (!detail::CheckObject(d, v, Name(GameLibrary()), n)) return false;
        const Value* pairs = d.graph.Member(*n, "KeyValuePairs");
        if (!pairs || pairs->isNull()) return true;
        const Node* arr;
        if (!detail::CheckArray(d, *pairs, MemberType::SystemClass(PairName(GameLibrary())), arr))
            return false;
        const std::string pairName = PairName(GameLibrary());
        for (const Value& item : arr->values) {
            const Node* p;
            if (!detail::CheckObject(d, item, pairName, p)) return false;
            const Value* key = d.graph.Member(*p, "key");
            const Value* value = d.graph.Member(*p, "value");
            if (!key || !value) return d.Fail("dictionary entry without key or value");
            if constexpr (std::is_same_v<K, std::string>) {
                // The string codec would turn a null key into an empty one, which could then pass
                // for a real key, so null is refused first.
                if (key->isNull()) return d.Fail("dictionary entry with a null key");
            }
            K k{};
            V val{};
            // A record value can hold a dictionary of its own kind again, so this level counts
            // towards the limit in Record::Decode.
            ++d.depth;
            const bool ok = Codec<K>::Decode(*key, k, d) && Codec<V>::Decode(*value, val, d);
            --d.depth;
            if (!ok) return false;
            // emplace does not overwrite, so keys 1, 2, 1 fail at the third entry instead of
            // silently keeping one of the two values.
            if (!out.emplace(std::move(k), std::move(val)).second)
                return d.Fail("dictionary names a key twice");
        }
        return true;
    }
};

// ---- enums --------------------------------------------------------------------------------------
template <detail::IsEnum E>
struct Codec<E> {
    using U = std::underlying_type_t<E>;
    static MemberType Type(const std::string& lib) { return MemberType::Class(EnumName<E>::value, lib); }
    // Cached by library and shared between all values of the enum, so the writer emits the
    // description once.
    static std::shared_ptr<const ClassInfo> Info(const std::string& lib) {
        static std::shared_ptr<const ClassInfo> cached;
        static std::string cachedLib;
        if (!cached || cachedLib != lib) {
            auto c = std::make_shared<ClassInfo>();
            c->name = EnumName<E>::value;
            c->library = lib;
            c->memberNames = {"value__"};
            // The stored width follows the underlying type, so changing it in the C++ enum changes
            // the file format, and older files then fail the type check.
            c->memberTypes = {Codec<U>::Type(lib)};
            // As a value type the enum's small record is written in place, inside the object that
            // holds it.
            c->valueType = true;
            cached = std::move(c);
            cachedLib = lib;
        }
        return cached;
    }
    static Value Encode(const E& v, Encoder& e) {
        const uint32_t n = e.graph.AddObject(Info(e.library));
        e.graph.nodes[n].values[0] = Codec<U>::Encode(static_cast<U>(v), e);
        return Value::Ref(n);
    }
    static bool Decode(const Value& v, E& out, Decoder& d) {
        const Node* n;
        if (!detail::CheckObject(d, v, EnumName<E>::value, n)) return false;
        const Value* raw = d.graph.Member(*n, "value__");
        if (!raw) return d.Fail(std::string("enum ") + EnumName<E>::value + " without value__");
        U u{};
        if (!Codec<U>::Decode(*raw, u, d)) return false;
        // The number is taken as it stands and is not matched against the enumerators.
        out = static_cast<E>(u);
        return true;
    }
};

// ---- records ------------------------------------------------------------------------------------
template <class T>
class Record {
public:
    explicit Record(std::string name) : name_(std::move(name)) {}

    // Adds a member and erases its type. The order of the calls is the order in which members are
    // written and first looked for when reading. Returns the record so that calls can be chained.
    template <class F>
    Record& Field(std::string name, F T::*member) {
        FieldOps f;
        f.name = std::move(name);
        // This lambda captures nothing and so converts to a plain function pointer; the next two
        // capture the member pointer and need std::function.
        f.type = [](const std::string& lib) { return Codec<F>::Type(lib); };
        f.encode = [member](const T& obj, Encoder& e) { return Codec<F>::Encode(obj.*member, e); };
        f.decode = [member](const Value& v, T& obj, Decoder& d) { return Codec<F>::Decode(v, obj.*member, d); };
        fields_.push_back(std::move(f));
        return *this;
    }

    const std::string& name() const { return name_; }

    // Builds the class description on first use and again when the library changes. Field does not
    // reset the cache, so a field added after the first call would be absent from the description
    // while Encode still visited it.
    std::shared_ptr<const ClassInfo> Info(const std::string& lib) const {
        if (!info_ || infoLib_ != lib) {
            auto c = std::make_shared<ClassInfo>();
            c->name = name_;
            c->library = lib;
            for (const auto& f : fields_) {
                c->memberNames.push_back(f.name);
                c->memberTypes.push_back(f.type(lib));
            }
            info_ = std::move(c);
            infoLib_ = lib;
        }
        return info_;
    }

    Value Encode(const T& obj, Encoder& e) const {
        const uint32_t n = e.graph.AddObject(Info(e.library));
        for (size_t i = 0; i < fields_.size(); ++i) {
            const Value v = fields_[i].encode(obj, e);
            // Slot i belongs to field i because Info lists the members in the same order, and
            // encode runs first as it may add nodes.
            e.graph.nodes[n].values[i] = v;
        }
        return Value::Ref(n);
    }

    // Binds by name with the position as a shortcut. For fields a, b and a file with a, x, b, the
    // second field finds x at index 1, searches, and uses index 2; x is ignored. On failure obj
    // may already be partly filled.
    bool Decode(const Value& v, T& obj, Decoder& d) const {
        // References in a graph can form a cycle, and a record whose container holds its own type
        // would follow it forever. Other codecs nest only as deep as their C++ type, so testing
        // here is enough.
        if (d.depth > 64) return d.Fail("records nested too deeply");
        const Node* n;
        if (!detail::CheckObject(d, v, name_, n)) return false;
        const ClassInfo& c = *n->cls;
        const std::string& lib = GameLibrary();
        for (size_t i = 0; i < fields_.size(); ++i) {
            const FieldOps& f = fields_[i];
            size_t at = i;
            if (at >= c.memberNames.size() || c.memberNames[at] != f.name) {
                const int found = c.IndexOf(f.name);
                if (found < 0) return d.Fail(name_ + " has no member " + f.name);
                at = static_cast<size_t>(found);
            }
            // A class stored without member types skips this comparison; the field's decoder still
            // checks the value itself.
            if (c.hasTypes() && !SameType(c.memberTypes[at], f.type(lib)))
                return d.Fail(name_ + "." + f.name + " is declared " + DescribeType(c.memberTypes[at]) +
                              ", expected " + DescribeType(f.type(lib)));
            ++d.depth;
            const bool ok = f.decode(n->values[at], obj, d);
            --d.depth;
            // The codec has usually reported the cause, which Fail then keeps; this text appears
            // only if no message was set.
            if (!ok) return d.Fail(name_ + "." + f.name + ": bad value");
        }
        return true;
    }

private:
    // Type-erased access to one member, so that fields of different types can sit in one vector.
    struct FieldOps {
        std::string name;
        MemberType (*type)(const std::string&) = nullptr;
        std::function<Value(const T&, Encoder&)> encode;
        std::function<bool(const Value&, T&, Decoder&)> decode;
    };
    std::string name_;
    std::vector<FieldOps> fields_;
    // Mutable because schemas are handed out as const references and the description is built when
    // first asked for.
    mutable std::shared_ptr<const ClassInfo> info_;
    mutable std::string infoLib_;
};

template <detail::HasSchema T>
struct Codec<T> {
    static MemberType Type(const std::string& lib) { return MemberType::Class(T::Schema().name(), lib); }
    static Value Encode(const T& v, Encoder& e) { return T::Schema().Encode(v, e); }
    // A null reference gives a default-constructed struct, so its members take their initialisers
    // and values from an earlier use of `out` are dropped.
    static bool Decode(const Value& v, T& out, Decoder& d) {
        if (v.isNull()) {
            out = T{};
            return true;
        }
        return T::Schema().Decode(v, out, d);
    }
};

namespace detail {
// Spells a type as a generic argument. Lists and dictionaries are caught by their Name and get the
// core library, with their own arguments qualified inside; they must be tested before the last
// branch, which appends the game's library, as in "Inner, Lib".
template <class T>
std::string Qualified(const std::string& lib) {
    if constexpr (IsPrimitive<T>) {
        return SystemName(PrimitiveOf<T>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return QualifiedSystem("System.String");
    } else if constexpr (requires { Codec<T>::Name(lib); }) {
        return QualifiedSystem(Codec<T>::Name(lib));
    } else {
        return Codec<T>::Type(lib).className + ", " + lib;
    }
}
}  // namespace detail

// ---- whole files ----------------------------------------------------------------------------------
template <class T>
bool ToGraph(const T& record, Graph& g, const std::string& library = GameLibrary()) {
    // Earlier content is dropped first, since node indexes in the new values count from an empty
    // graph.
    g = Graph{};
    Encoder e{g, library};
    g.root = Codec<T>::Encode(record, e);
    return true;
}

// Clears `out` and then writes, so its old content is lost even when writing fails; after a
// failure it may hold the bytes written up to that point.
template <class T>
bool Encode(const T& record, std::vector<uint8_t>& out, std::string& error, const std::string& library = GameLibrary()) {
    Graph g;
    ToGraph(record, g, library);
    out.clear();
    return Writer::Write(g, out, error);
}

// Decodes into a temporary and moves it over at the end, because the codecs fill their target step
// by step and would leave a half-read record on failure.
template <class T>
bool FromGraph(const Graph& g, T& out, std::string& error) {
    Decoder d{g, error};
    T tmp{};
    if (!Codec<T>::Decode(g.root, tmp, d)) return false;
    out = std::move(tmp);
    return true;
}

// Reads one record from a whole file's bytes; `out` is left alone on failure.
template <class T>
bool Decode(std::span<const uint8_t> bytes, T& out, std::string& error) {
    Graph g;
    if (!Reader::Read(bytes, g, error)) return false;
    if (!FromGraph(g, out, error)) {
        // Puts the record's class name in front of a binding error; errors from the reader are
        // passed on without it. This call requires T to have a Schema().
        error = T::Schema().name() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace nrbf
