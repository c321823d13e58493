/*
 * Turns a Graph into an MS-NRBF byte stream, starting from the root and working through a queue.
 * Strings and value types are written where they first occur; other objects and arrays are
 * referred to by id and queued for a record of their own at top level. Ids, library records and
 * class descriptions share one counter and are remembered, so a second occurrence becomes a short
 * reference. Bytes are appended as the walk goes, so a failure leaves the part already written in
 * the output.
 */
#include "platform/nrbf/Writer.h"

#include <unordered_map>

namespace nrbf {

namespace {

// Holds the state of a single run. The graph must stay unchanged meanwhile, because ids are
// indexed by node number and classes are known by address.
class Emitter {
public:
    Emitter(const Graph& g, std::vector<uint8_t>& out, std::string& error)
        : g_(g), out_(out), error_(error), ids_(g.nodes.size(), 0) {}

    bool Run() {
        const Node* root = g_.Get(g_.root);
        if (!root) return Fail("the graph has no root");
        // Stream header: record type 0, root id 1, header id -1 and version 1.0. The root id
        // agrees with next_, which starts at 1 and is given to the root first.
        U8(0);
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        ids_[g_.root.node] = next_++;
        queue_.push_back(g_.root.node);
        // Indexed on purpose: Top appends to queue_, which would invalidate iterators.
        for (size_t i = 0; i < queue_.size(); ++i)  // grows while objects are written
            if (!Top(queue_[i])) return false;
        // Record type 11 ends the message.
        U8(11);
        return true;
    }

private:
    // Replaces any earlier message, unlike Decoder::Fail, so a caller that adds context has to
    // include the old text itself.
    bool Fail(std::string what) {
        error_ = std::move(what);
        return false;
    }
    void U8(uint8_t b) { out_.push_back(b); }
    // Writes the low byte first, independent of the host's byte order: 0x01020304 as 32 bits gives
    // 04 03 02 01.
    template <class T>
    void Le(T v) {
        auto u = static_cast<uint64_t>(v);
        for (size_t i = 0; i < sizeof(T); ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void I32(int32_t v) { Le(static_cast<uint32_t>(v)); }
    // The length counts bytes and is stored seven bits at a time, low group first, with the top
    // bit set while more follow: 300 gives AC 02.
    void Text(const std::string& s) {
        auto len = static_cast<uint32_t>(s.size());
        while (len >= 0x80) {
            U8(static_cast<uint8_t>(len | 0x80));
            len >>= 7;
        }
        U8(static_cast<uint8_t>(len));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    // Encodes one code point without a length, as the first byte tells how many follow: 0xE9 gives
    // C3 A9.
    void Utf8(uint32_t cp) {
        if (cp < 0x80) {
            U8(static_cast<uint8_t>(cp));
        } else if (cp < 0x800) {
            U8(static_cast<uint8_t>(0xC0 | (cp >> 6)));
            U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            U8(static_cast<uint8_t>(0xE0 | (cp >> 12)));
            U8(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            U8(static_cast<uint8_t>(0xF0 | (cp >> 18)));
            U8(static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
            U8(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
            U8(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        }
    }
    // Writes the bare value with no type tag, so the value must match the type that was announced.
    // Casting to the width of the type drops the extended sign bits.
    bool Primitive(PrimitiveType t, const Value& v) {
        if (v.kind != Value::Kind::Primitive || v.type != t)
            return Fail(std::string("expected a value of type ") + PrimitiveName(t));
        switch (t) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: U8(static_cast<uint8_t>(v.bits)); break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: Le(static_cast<uint16_t>(v.bits)); break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: Le(static_cast<uint32_t>(v.bits)); break;
            case PrimitiveType::Char: Utf8(static_cast<uint32_t>(v.bits)); break;
            case PrimitiveType::Decimal: {
                // A decimal is kept as text in a string node that the value points to, so the
                // index and the node kind are checked before use.
                const Node* s = v.node < g_.nodes.size() ? &g_.nodes[v.node] : nullptr;
                if (!s || s->kind != Node::Kind::String) return Fail("decimal without its text");
                Text(s->text);
                break;
            }
            default: Le(v.bits); break;
        }
        return true;
    }
    // Emits a library record the first time a name is seen and returns the known id afterwards.
    // Library ids come from the same counter as object ids, so the two cannot collide.
    int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        const int32_t id = next_++;
        libraries_.emplace(name, id);
        U8(12);
        I32(id);
        Text(name);
        return id;
    }
    // Libraries named by a type must be written before the record that names them.
    void Libraries(const MemberType& m) {
        if (m.binary == BinaryType::Class) Library(m.library);
    }
    void TypeInfo(const MemberType& m) {
        switch (m.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(m.primitive)); break;
            case BinaryType::SystemClass: Text(m.className); break;
            case BinaryType::Class:
                Text(m.className);
                // at() relies on Libraries having run for this type before the record was opened.
                I32(libraries_.at(m.library));
                break;
            default: break;
        }
    }

    // Writes a queued node under the id it was given when queued. A string arrives here only as
    // the root, since Slot writes other strings in place.
    bool Top(uint32_t n) {
        const Node& node = g_.nodes[n];
        switch (node.kind) {
            case Node::Kind::Object: return Object(n, ids_[n]);
            case Node::Kind::Array: return Array(n);
            case Node::Kind::String:
                U8(6);
                I32(ids_[n]);
                Text(node.text);
                return true;
        }
        return true;
    }

    bool Object(uint32_t n, int32_t id) {
        const Node& node = g_.nodes[n];
        const ClassInfo& c = *node.cls;
        // Guards the member loops below, which index names, types and values together.
        if (node.values.size() != c.memberNames.size()) return Fail("object of " + c.name + " with a wrong member count");
        // Lookup is by the address of the ClassInfo, so two equal descriptions at different
        // addresses are both written in full.
        auto known = classes_.find(&c);
        if (known != classes_.end()) {
            // Record type 1 names the object that first carried this description, in place of
            // repeating it.
            U8(1);
            I32(id);
            I32(known->second);
        } else {
            const bool system = c.library.empty();
            const int32_t lib = system ? 0 : Library(c.library);
            if (c.hasTypes())
                for (const MemberType& m : c.memberTypes) Libraries(m);
            // Type 4 is a class of the core library and type 5 one that names its library, whose
            // id follows the type details.
            U8(system ? 4 : 5);
            I32(id);
            Text(c.name);
            I32(static_cast<int32_t>(c.memberNames.size()));
            for (const auto& name : c.memberNames) Text(name);
            // Without declared types each member is announced as Object; Slot then tags primitives
            // with their type so that they can still be read.
            for (size_t i = 0; i < c.memberNames.size(); ++i)
                U8(static_cast<uint8_t>(c.hasTypes() ? c.memberTypes[i].binary : BinaryType::Object));
            if (c.hasTypes())
                for (const MemberType& m : c.memberTypes) TypeInfo(m);
            if (!system) I32(lib);
            // Registered before the members are written, so a nested value of the same class can
            // already refer back to this object.
            classes_.emplace(&c, id);
        }
        for (size_t i = 0; i < node.values.size(); ++i) {
            if (c.hasTypes() && c.memberTypes[i].binary == BinaryType::Primitive) {
                // Primitive has just set error_, and the longer text is built from it before Fail
                // stores it.
                if (!Primitive(c.memberTypes[i].primitive, node.values[i])) return Fail(error_ + " in " + c.name + "." + c.memberNames[i]);
            } else if (!Slot(node.values[i])) {
                return false;
            }
        }
        return true;
    }

    // A member or element that is a record of its own.
    bool Slot(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null: U8(10); return true;
            case Value::Kind::Primitive:
                U8(8);
                U8(static_cast<uint8_t>(v.type));
                return Primitive(v.type, v);
            case Value::Kind::Node: break;
        }
        if (v.node >= g_.nodes.size()) return Fail("reference to a missing node");
        const Node& node = g_.nodes[v.node];
        // Any id other than 0 means the node is written, queued or being written, so a reference
        // record of type 9 is enough. This also ends cycles.
        if (ids_[v.node] != 0) {
            U8(9);
            I32(ids_[v.node]);
            return true;
        }
        if (node.kind == Node::Kind::String) {
            ids_[v.node] = next_++;
            U8(6);
            I32(ids_[v.node]);
            Text(node.text);
            return true;
        }
        if (node.kind == Node::Kind::Object && node.cls->valueType) {
            // Value types are the only nodes written by recursion, through Object and back into
            // Slot, so the limit is needed only here.
            if (depth_ > 64) return Fail("value types nested too deeply");
            // With next_ at 5 this value gets -5 and the next node gets 6.
            ids_[v.node] = -(next_++);  // one id sequence, negated for value types, as the peer numbers them
            ++depth_;
            const bool ok = Object(v.node, ids_[v.node]);
            --depth_;
            return ok;
        }
        // The id is assigned now although the record comes later, so that this reference can name
        // it and further ones do not queue the node again.
        ids_[v.node] = next_++;
        queue_.push_back(v.node);
        U8(9);
        I32(ids_[v.node]);
        return true;
    }

    bool Array(uint32_t n) {
        const Node& node = g_.nodes[n];
        const MemberType& e = node.element;
        size_t total = 1;
        // Lengths of 2 and 3 need 6 values, and a length of 0 needs none. An array without lengths
        // is refused separately, because the product would stay 1.
        for (int32_t l : node.lengths) total *= static_cast<size_t>(l < 0 ? 0 : l);
        if (node.lengths.empty() || total != node.values.size()) return Fail("array with a wrong element count");
        const bool single = node.shape == ArrayShape::Single && node.lengths.size() == 1;
        // Plain one-dimensional arrays of primitives, strings or objects have short record forms,
        // 15, 17 and 16; all others use the general form 7, which spells out shape, lengths and
        // element type.
        if (single && e.binary == BinaryType::Primitive) {
            U8(15);
            I32(ids_[n]);
            I32(node.lengths[0]);
            U8(static_cast<uint8_t>(e.primitive));
        } else if (single && (e.binary == BinaryType::String || e.binary == BinaryType::Object)) {
            U8(e.binary == BinaryType::String ? 17 : 16);
            I32(ids_[n]);
            I32(node.lengths[0]);
        } else {
            Libraries(e);
            U8(7);
            I32(ids_[n]);
            U8(static_cast<uint8_t>(node.shape));
            I32(static_cast<int32_t>(node.lengths.size()));
            for (int32_t l : node.lengths) I32(l);
            // Relies on the order of ArrayShape: the shapes from SingleOffset on carry one lower
            // bound per dimension.
            if (node.shape >= ArrayShape::SingleOffset) {
                if (node.lowerBounds.size() != node.lengths.size()) return Fail("array without its lower bounds");
                for (int32_t l : node.lowerBounds) I32(l);
            }
            U8(static_cast<uint8_t>(e.binary));
            TypeInfo(e);
        }
        // Primitive elements follow one another without tags, and the null runs below do not apply
        // to them.
        if (e.binary == BinaryType::Primitive) {
            for (const Value& v : node.values)
                if (!Primitive(e.primitive, v)) return false;
            return true;
        }
        // Consecutive nulls are counted and written as one record: type 10 for a single null, 13
        // with a one-byte count up to 255, and 14 with a 32-bit count from 256. The loop advances
        // by one element or by a whole run.
        for (size_t i = 0; i < node.values.size();) {
            size_t run = 0;
            while (i + run < node.values.size() && node.values[i + run].isNull()) ++run;
            if (run == 0) {
                if (!Slot(node.values[i])) return false;
                ++i;
            } else {
                if (run == 1) {
                    U8(10);
                } else if (run < 256) {
                    U8(13);
                    U8(static_cast<uint8_t>(run));
                } else {
                    U8(14);
                    I32(static_cast<int32_t>(run));
                }
                i += run;
            }
        }
        return true;
    }

    const Graph& g_;
    std::vector<uint8_t>& out_;
    std::string& error_;
    // Id by node index; 0 means not reached yet, and value types have negative ids.
    std::vector<int32_t> ids_;
    int32_t next_ = 1;
    int depth_ = 0;
    std::vector<uint32_t> queue_;
    std::unordered_map<std::string, int32_t> libraries_;
    std::unordered_map<const ClassInfo*, int32_t> classes_;
};

}  // namespace

// Appends to `out` without clearing it, so the caller decides what comes before the stream.
bool Writer::Write(const Graph& g, std::vector<uint8_t>& out, std::string& error) {
    Emitter e(g, out, error);
    return e.Run();
}

}  // namespace nrbf
