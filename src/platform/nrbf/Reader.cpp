/*
 * Parses an MS-NRBF byte stream into a Graph in two phases. Run reads records one after another,
 * and Referable, Slot, ClassRecord and ArrayRecord call each other for nested records, adding
 * nodes to the graph and their ids to ids_. References are kept as pending ids until the end
 * record, then Resolve turns them into node indexes, so an object may be named before it is
 * defined. Each step returns false on failure after Fail has set the error text, and callers pass
 * that straight up. Counts and lengths are checked against the bytes left or the limits before
 * memory is taken for them.
 */
#include "platform/nrbf/Reader.h"

#include <unordered_map>
#include <utility>

namespace nrbf {

namespace {

// The values are the record type bytes of the stream. The enum is unscoped so that they compare
// directly with the uint8_t just read.
enum Record : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembers = 2,
    kClassWithMembers = 3,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kObjectNullMultiple256 = 13,
    kObjectNullMultiple = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// A value slot that still names an object id; resolved once the whole stream is read.
constexpr Value::Kind kPending = static_cast<Value::Kind>(255);

// Gives the least number of stream bytes one value can take. ArrayRecord multiplies it by the
// element count to reject a primitive array that cannot fit: 1000 Int32 elements need 4000 bytes.
size_t FixedSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 1;  // Char and Decimal take at least one byte
    }
}

// Strict check: stray continuation bytes, cut sequences, overlong forms, surrogates and code
// points above 0x10FFFF all fail. The empty string passes.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<uint8_t>(s[i]);
        size_t n;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at index i + n, so that index must lie inside the
        // string.
        if (i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<uint8_t>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Smallest code point that needs n continuation bytes. C0 80 decodes to 0, which is below
        // 0x80, so this overlong form is refused.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

class Parser {
public:
    // Only pointers and references are kept, so the bytes, graph, error text and limits must
    // outlive the parser.
    Parser(std::span<const uint8_t> bytes, Graph& g, std::string& error, const ReadLimits& limits)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()), begin_(bytes.data()), g_(g), error_(error),
          limits_(limits) {}

    bool Run() {
        // Whatever the caller's graph held before is dropped, because node indexes must start from
        // an empty table.
        g_ = Graph{};
        uint8_t type;
        if (!U8(type)) return false;
        if (type != kHeader) return Fail("the stream does not start with a serialization header");
        int32_t rootId, headerId, major, minor;
        if (!I32(rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        // Both numbers must match exactly; the header id before them is read only to step past it.
        if (major != 1 || minor != 0) return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        if (rootId == 0) return Fail("the header names no root object");
        for (;;) {
            if (!U8(type)) return false;
            // Reading stops at the end record, and bytes after it are not looked at.
            if (type == kMessageEnd) break;
            if (type == kBinaryLibrary) {
                if (!Library()) return false;
                continue;
            }
            // These records fill a slot of an enclosing object or array, and at the top level
            // there is none.
            if (type == kObjectNull || type == kMemberReference || type == kMemberPrimitiveTyped ||
                type == kObjectNullMultiple || type == kObjectNullMultiple256)
                return Fail("record " + std::to_string(type) + " cannot stand at the top level");
            Value v;
            if (!Referable(type, v, 0)) return false;
        }
        return Resolve(rootId);
    }

private:
    // ---- primitives of the stream -------------------------------------------------------------
    bool Fail(std::string what) {
        // p_ is the next unread byte, so a bad value already consumed is reported at the offset
        // just after it: a wrong first byte gives offset 1.
        error_ = "offset " + std::to_string(p_ - begin_) + ": " + what;
        return false;
    }
    size_t left() const { return static_cast<size_t>(end_ - p_); }
    bool Need(size_t n) { return n <= left() ? true : Fail("truncated (needs " + std::to_string(n) + " more bytes)"); }
    bool U8(uint8_t& v) {
        if (!Need(1)) return false;
        v = *p_++;
        return true;
    }
    bool Bytes(void* out, size_t n) {
        if (!Need(n)) return false;
        std::memcpy(out, p_, n);
        p_ += n;
        return true;
    }
    // Assembles the value from the low byte up, so the result does not depend on the host's byte
    // order. The bytes 02 01 read as an int16_t give 0x0102, or 258; the final cast restores the
    // sign of signed types.
    template <class T>
    bool Le(T& v) {
        uint8_t b[sizeof(T)];
        if (!Bytes(b, sizeof(T))) return false;
        uint64_t u = 0;
        for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<uint64_t>(b[i]) << (8 * i);
        v = static_cast<T>(u);
        return true;
    }
    bool I32(int32_t& v) { return Le(v); }
    // Refusing negative values here lets callers cast the count to size_t without it turning into
    // a huge number.
    bool Count(int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }
    // The length comes in groups of seven bits, lowest first, with the top bit marking that
    // another follows. AC 02 gives 0x2C | (2 << 7), or 300. An empty string is accepted.
    bool Text(std::string& s) {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!U8(b)) return false;
            // Four groups already fill 28 bits, so the fifth may add only three more, which keeps
            // the length below 2^31.
            if (i == 4 && (b & 0xF8) != 0) return Fail("string length out of range");
            len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) return Fail("string length out of range");
        }
        // Checked before the copy, so a large claimed length cannot cause an allocation beyond the
        // input's own size.
        if (!Need(len)) return false;
        s.assign(reinterpret_cast<const char*>(p_), len);
        if (!ValidUtf8(s)) return Fail("string is not valid UTF-8");
        p_ += len;
        return true;
    }
    // Reads a bare value with no record byte in front. Signed integers are sign-extended into
    // bits, so an Int16 of FE FF becomes -2 across all 64 bits, and Single and Double keep their
    // bit patterns.
    bool Primitive(PrimitiveType t, Value& v) {
        v = Value::Raw(t, 0);
        switch (t) {
            case PrimitiveType::Boolean: {
                uint8_t b;
                if (!U8(b)) return false;
                if (b > 1) return Fail("boolean byte " + std::to_string(b));
                v.bits = b;
                return true;
            }
            case PrimitiveType::Byte: { uint8_t x; if (!Le(x)) return false; v.bits = x; return true; }
            case PrimitiveType::SByte: { int8_t x; if (!Le(x)) return false; v.bits = static_cast<uint64_t>(static_cast<int64_t>(x)); return true; }
            case PrimitiveType::Int16: { int16_t x; if (!Le(x)) return false; v.bits = static_cast<uint64_t>(static_cast<int64_t>(x)); return true; }
            case PrimitiveType::UInt16: { uint16_t x; if (!Le(x)) return false; v.bits = x; return true; }
            case PrimitiveType::Int32: { int32_t x; if (!Le(x)) return false; v.bits = static_cast<uint64_t>(static_cast<int64_t>(x)); return true; }
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: { uint32_t x; if (!Le(x)) return false; v.bits = x; return true; }
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: return Le(v.bits);
            case PrimitiveType::Char: {
                uint8_t lead;
                if (!U8(lead)) return false;
                // n is the number of continuation bytes the lead byte announces, and 4 marks a
                // byte that cannot start a character.
                const size_t n = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 4;
                if (n == 4 || !Need(n)) return n == 4 ? Fail("bad character") : false;
                std::string s(1, static_cast<char>(lead));
                s.append(reinterpret_cast<const char*>(p_), n);
                if (!ValidUtf8(s)) return Fail("bad character");
                p_ += n;
                // The mask keeps the payload bits of the lead: 0x1F for n = 1, 0x0F for 2 and 0x07
                // for 3. For C3 A9 this is 3, and the loop then gives (3 << 6) | 0x29, or 0xE9.
                uint32_t cp = n == 0 ? lead : (lead & (0x3F >> n));
                for (size_t k = 1; k <= n; ++k) cp = (cp << 6) | (static_cast<uint8_t>(s[k]) & 0x3F);
                v.bits = cp;
                return true;
            }
            case PrimitiveType::Decimal: {
                std::string s;
                if (!Text(s)) return false;
                if (s.empty() || s.size() > 64) return Fail("bad decimal");
                for (char c : s)
                    if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+' || c == 'E' || c == 'e'))
                        return Fail("bad decimal");
                // The text goes into a String node of its own, which counts against the node
                // limit. It gets no entry in ids_, so no reference can reach it, and adding it may
                // move the node table.
                if (!NodeBudget()) return false;
                v.node = g_.AddString(std::move(s));
                return true;
            }
            default: return Fail(std::string("not a value type: ") + std::to_string(static_cast<int>(t)));
        }
    }
    // The cast comes before the check, so t may hold a meaningless value when this returns false.
    bool PrimitiveTypeByte(PrimitiveType& t) {
        uint8_t b;
        if (!U8(b)) return false;
        t = static_cast<PrimitiveType>(b);
        if (!IsValuePrimitive(t)) return Fail("bad primitive type " + std::to_string(b));
        return true;
    }
    // Reads what follows a type byte, and m.binary must already be set. String, Object,
    // ObjectArray and StringArray carry nothing more. A Class names its library by id, which has
    // to be defined earlier in the stream.
    bool TypeInfo(MemberType& m) {
        switch (m.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: return PrimitiveTypeByte(m.primitive);
            case BinaryType::SystemClass: return Text(m.className);
            case BinaryType::Class: {
                int32_t lib;
                if (!Text(m.className) || !I32(lib)) return false;
                return LibraryName(lib, m.library);
            }
            default: return true;
        }
    }

    // ---- budgets and ids -----------------------------------------------------------------------
    bool NodeBudget() { return g_.nodes.size() < limits_.maxNodes ? true : Fail("too many objects"); }
    // Counts member and element slots over the whole stream. Comparing with the remainder instead
    // of adding first avoids overflow, and values_ never exceeds the limit: with a limit of 10 and
    // 7 used, 4 more is refused.
    bool ValueBudget(size_t n) {
        if (n > limits_.maxValues - values_) return Fail("too many values");
        values_ += n;
        return true;
    }
    // The node must already be in the table. Negative ids are accepted; zero and repeated ids are
    // not, so each id leads to exactly one node.
    bool Define(int32_t id, uint32_t node) {
        if (id == 0) return Fail("object id 0");
        if (!ids_.emplace(id, node).second) return Fail("object id " + std::to_string(id) + " defined twice");
        g_.nodes[node].id = id;
        return true;
    }
    bool Library() {
        int32_t id;
        std::string name;
        if (!I32(id) || !Text(name)) return false;
        for (auto& [lid, n] : libraries_)
            if (lid == id) return Fail("library id " + std::to_string(id) + " defined twice");
        // Both library lookups scan the list from the start, so the cap also bounds their cost.
        if (libraries_.size() >= 4096) return Fail("too many libraries");
        libraries_.emplace_back(id, std::move(name));
        return true;
    }
    bool LibraryName(int32_t id, std::string& out) {
        for (auto& [lid, n] : libraries_)
            if (lid == id) {
                out = n;
                return true;
            }
        return Fail("unknown library id " + std::to_string(id));
    }

    // ---- records -------------------------------------------------------------------------------
    // A record that defines an object, an array or a string; `v` refers to it.
    bool Referable(uint8_t type, Value& v, int depth) {
        // Slot adds one per nested record, so this check bounds the recursion and with it the use
        // of the call stack.
        if (depth > limits_.maxDepth) return Fail("records nested too deeply");
        switch (type) {
            case kClassWithId:
            case kSystemClassWithMembers:
            case kClassWithMembers:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes: return ClassRecord(type, v, depth);
            case kBinaryObjectString: {
                // Strings get ids like objects do, so a later reference can share the same node.
                int32_t id;
                std::string s;
                if (!I32(id) || !Text(s) || !NodeBudget()) return false;
                const uint32_t n = g_.AddString(std::move(s));
                v = Value::Ref(n);
                return Define(id, n);
            }
            case kBinaryArray:
            case kArraySinglePrimitive:
            case kArraySingleObject:
            case kArraySingleString: return ArrayRecord(type, v, depth);
            default: return Fail("unexpected record type " + std::to_string(type));
        }
    }

    // A record standing for one member or element. `nulls` receives the run length of a
    // null-multiple record, which only arrays accept.
    bool Slot(Value& v, int depth, int32_t* nulls) {
        for (;;) {
            uint8_t type;
            if (!U8(type)) return false;
            switch (type) {
                // A library may be defined just before the record that needs it, even in the
                // middle of an object. It fills no slot, so the loop goes on to the next record.
                case kBinaryLibrary:
                    if (!Library()) return false;
                    continue;
                case kObjectNull: v = Value::Null(); return true;
                case kMemberReference: {
                    int32_t id;
                    if (!I32(id)) return false;
                    if (id == 0) return Fail("reference to object 0");
                    // The target may not have been read yet. The id waits in bits, sign-extended
                    // so that a negative one survives, until Resolve replaces it.
                    v = Value{kPending, PrimitiveType::None, 0, static_cast<uint64_t>(static_cast<int64_t>(id))};
                    return true;
                }
                case kMemberPrimitiveTyped: {
                    PrimitiveType t;
                    return PrimitiveTypeByte(t) && Primitive(t, v);
                }
                case kObjectNullMultiple256:
                case kObjectNullMultiple: {
                    // ClassRecord passes nullptr because one member is exactly one slot, and a run
                    // could cover several.
                    if (!nulls) return Fail("a run of nulls outside an array");
                    int32_t n;
                    if (type == kObjectNullMultiple256) {
                        uint8_t b;
                        if (!U8(b)) return false;
                        n = b;
                    } else if (!Count(n, "null count")) {
                        return false;
                    }
                    // A run of zero would leave ArrayRecord unable to tell it from an ordinary
                    // value, since it takes nulls == 0 to mean one.
                    if (n < 1) return Fail("empty run of nulls");
                    *nulls = n;
                    v = Value::Null();
                    return true;
                }
                case kMessageEnd:
                case kHeader: return Fail("record " + std::to_string(type) + " inside an object");
                default: return Referable(type, v, depth + 1);
            }
        }
    }

    // Handles both records that bring their own metadata and kClassWithId, which borrows that of
    // an object read earlier. After that the two paths are the same: budgets, node, id, then the
    // members in class order.
    bool ClassRecord(uint8_t type, Value& v, int depth) {
        int32_t id;
        if (!I32(id)) return false;
        std::shared_ptr<const ClassInfo> cls;
        if (type == kClassWithId) {
            int32_t meta;
            if (!I32(meta)) return false;
            // Looked up at once and not left pending, because the layout is needed to read the
            // members that follow. The source may be an enclosing object still being read, since
            // its id is defined before its members.
            auto it = ids_.find(meta);
            if (it == ids_.end() || g_.nodes[it->second].kind != Node::Kind::Object)
                return Fail("class metadata of unknown object " + std::to_string(meta));
            cls = g_.nodes[it->second].cls;
        } else {
            auto info = std::make_shared<ClassInfo>();
            int32_t count;
            if (!Text(info->name) || !Count(count, "member count")) return false;
            // Each member name takes at least its one length byte, so a count above the bytes left
            // cannot be honest, and the resize below stays in proportion to the input.
            if (static_cast<size_t>(count) > left()) return Fail("member count beyond the end of the stream");
            info->memberNames.resize(static_cast<size_t>(count));
            for (auto& name : info->memberNames)
                if (!Text(name)) return false;
            const bool typed = type == kClassWithMembersAndTypes || type == kSystemClassWithMembersAndTypes;
            if (typed) {
                info->memberTypes.resize(static_cast<size_t>(count));
                // The stream lists all the type bytes first and the extra details afterwards,
                // hence two loops. An Int32 member followed by a String member is stored as 00 01
                // 08.
                for (auto& m : info->memberTypes) {
                    uint8_t b;
                    if (!U8(b)) return false;
                    if (b > 7) return Fail("bad member type " + std::to_string(b));
                    m.binary = static_cast<BinaryType>(b);
                }
                for (auto& m : info->memberTypes)
                    if (!TypeInfo(m)) return false;
            }
            if (type == kClassWithMembersAndTypes || type == kClassWithMembers) {
                int32_t lib;
                if (!I32(lib) || !LibraryName(lib, info->library)) return false;
            }
            // Records whether the class record stood inside a slot. Objects that reuse the
            // metadata through kClassWithId share this flag, whatever their own depth.
            info->valueType = depth > 0;
            cls = std::move(info);
        }
        // A short kClassWithId record can claim as many members as the class has, so the value
        // budget, not the record's size, is what limits memory here.
        if (!NodeBudget() || !ValueBudget(cls->memberNames.size())) return false;
        const uint32_t n = g_.AddObject(cls);
        if (!Define(id, n)) return false;
        v = Value::Ref(n);
        // Only members declared primitive are stored bare; the rest come as records. Without type
        // information every member goes through Slot, where a primitive carries its own type byte.
        const bool typed = cls->hasTypes();
        for (size_t i = 0; i < cls->memberNames.size(); ++i) {
            Value mv;
            if (typed && cls->memberTypes[i].binary == BinaryType::Primitive) {
                if (!Primitive(cls->memberTypes[i].primitive, mv)) return false;
            } else if (!Slot(mv, depth, nullptr)) {
                return false;
            }
            g_.nodes[n].values[i] = mv;  // the node table may have grown: index again
        }
        return true;
    }

    // Reads the general kBinaryArray form or one of the three short forms, which have a single
    // dimension and no bounds. Both end in the same element loop.
    bool ArrayRecord(uint8_t type, Value& v, int depth) {
        int32_t id;
        if (!I32(id)) return false;
        MemberType element;
        ArrayShape shape = ArrayShape::Single;
        std::vector<int32_t> lengths, lower;
        if (type == kBinaryArray) {
            uint8_t s;
            int32_t rank;
            if (!U8(s)) return false;
            if (s > 5) return Fail("bad array shape " + std::to_string(s));
            shape = static_cast<ArrayShape>(s);
            if (!Count(rank, "array rank")) return false;
            if (rank < 1 || rank > 32) return Fail("array rank " + std::to_string(rank));
            const bool single = shape == ArrayShape::Single || shape == ArrayShape::SingleOffset ||
                                shape == ArrayShape::Jagged || shape == ArrayShape::JaggedOffset;
            // Jagged counts as single too, because its inner arrays are separate elements, so only
            // the rectangular shapes may have more than one dimension.
            if (single && rank != 1) return Fail("array rank " + std::to_string(rank) + " for a single array");
            lengths.resize(static_cast<size_t>(rank));
            for (auto& l : lengths)
                if (!Count(l, "array length")) return false;
            // Relies on the offset shapes having the highest numbers in ArrayShape. Bounds may be
            // negative, so they are read without the check that lengths get.
            if (shape >= ArrayShape::SingleOffset) {
                lower.resize(static_cast<size_t>(rank));
                for (auto& l : lower)
                    if (!I32(l)) return false;
            }
            uint8_t b;
            if (!U8(b)) return false;
            if (b > 7) return Fail("bad element type " + std::to_string(b));
            element.binary = static_cast<BinaryType>(b);
            if (!TypeInfo(element)) return false;
        } else {
            lengths.resize(1);
            if (!Count(lengths[0], "array length")) return false;
            if (type == kArraySinglePrimitive) {
                element.binary = BinaryType::Primitive;
                if (!PrimitiveTypeByte(element.primitive)) return false;
            } else {
                element.binary = type == kArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        // The limit is tested after each factor, before the product can grow further: with a limit
        // of 1000, lengths 50 and 30 pass at 50 and fail at 1500. A zero length makes the array
        // empty.
        uint64_t total = 1;
        for (int32_t l : lengths) {
            total *= static_cast<uint64_t>(l);
            if (total > limits_.maxValues) return Fail("array too large");
        }
        const bool primitive = element.binary == BinaryType::Primitive;
        // Every element needs bytes of its own, except those in runs of nulls.
        if (primitive && total * FixedSize(element.primitive) > left()) return Fail("array longer than the stream");
        if (!NodeBudget() || !ValueBudget(static_cast<size_t>(total))) return false;
        // The index is kept instead of a reference, because nested records add nodes and can move
        // the whole table.
        const uint32_t n = static_cast<uint32_t>(g_.nodes.size());
        {
            Node& node = g_.nodes.emplace_back();
            node.kind = Node::Kind::Array;
            node.element = std::move(element);
            node.shape = shape;
            node.lengths = std::move(lengths);
            node.lowerBounds = std::move(lower);
            // A run of nulls covers many elements in a few bytes, so the claimed total is no
            // measure of the input. With 1,000,000 elements claimed and 40 bytes left, only 40
            // slots are reserved, and the vector grows if more arrive.
            node.values.reserve(static_cast<size_t>(primitive ? total : std::min<uint64_t>(total, left())));
        }
        if (!Define(id, n)) return false;
        v = Value::Ref(n);
        const PrimitiveType pt = g_.nodes[n].element.primitive;
        // The number of values stored so far is the loop's position, so a run of nulls moves it by
        // several at once and an empty array reads nothing.
        while (g_.nodes[n].values.size() < total) {
            Value ev;
            int32_t nulls = 0;
            if (primitive) {
                if (!Primitive(pt, ev)) return false;
            } else if (!Slot(ev, depth, &nulls)) {
                return false;
            }
            // Taken only after Slot has returned, since reading the element may have moved the
            // nodes.
            auto& values = g_.nodes[n].values;
            if (nulls > 0) {
                // With 10 elements and 7 stored, a run of 3 fits and a run of 4 fails.
                if (static_cast<uint64_t>(nulls) > total - values.size()) return Fail("run of nulls beyond the array");
                // The added values are default ones, whose kind is Null.
                values.resize(values.size() + static_cast<size_t>(nulls));
            } else {
                values.push_back(ev);
            }
        }
        return true;
    }

    // Every reference names an object of this stream; the header's root is one of them.
    bool Resolve(int32_t rootId) {
        for (Node& node : g_.nodes)
            for (Value& v : node.values) {
                if (v.kind != kPending) continue;
                const auto id = static_cast<int32_t>(static_cast<int64_t>(v.bits));
                auto it = ids_.find(id);
                if (it == ids_.end()) return Fail("reference to missing object " + std::to_string(id));
                v = Value::Ref(it->second);
            }
        auto it = ids_.find(rootId);
        if (it == ids_.end()) return Fail("root object " + std::to_string(rootId) + " is missing");
        g_.root = Value::Ref(it->second);
        return true;
    }

    // Next unread byte; it moves only after the bytes have been checked to exist, so it stays
    // between begin_ and end_.
    const uint8_t* p_;
    const uint8_t* end_;
    const uint8_t* begin_;
    Graph& g_;
    std::string& error_;
    const ReadLimits& limits_;
    // Slots claimed so far by objects and arrays, compared with maxValues.
    size_t values_ = 0;
    // Object id to index in the node table; indexes stay valid as the table grows, while pointers
    // to nodes would not.
    std::unordered_map<int32_t, uint32_t> ids_;
    // Library ids form their own space, so one may equal an object id.
    std::vector<std::pair<int32_t, std::string>> libraries_;
};

}  // namespace

bool Reader::Read(std::span<const uint8_t> bytes, Graph& out, std::string& error, const ReadLimits& limits) {
    Parser p(bytes, out, error, limits);
    // A failed parse can leave half-filled nodes and pending references, so the caller gets an
    // empty graph and the error text instead. On success the error text is left as it was.
    if (p.Run()) return true;
    out = Graph{};
    return false;
}

}  // namespace nrbf
