/*
 * Turns an object graph into JSON text by one recursive walk from the root. Value picks the form
 * by node kind and calls itself for array elements and object members, while the smaller methods
 * append their pieces to the shared buffer out_. The depth argument drives both the indentation
 * and the nesting limit. The seen_ flags, one per node index, are set before a node's contents are
 * printed and are not cleared, so a Printer serves a single Run.
 */
#include "platform/nrbf/JsonDump.h"

#include <charconv>
#include <cmath>

namespace nrbf {

namespace {

class Printer {
public:
    // The flags are sized from the node table here, so the graph must outlive the printer and must
    // not gain nodes during the run.
    explicit Printer(const Graph& g) : g_(g), seen_(g.nodes.size(), false) {}

    std::string Run() {
        Value(g_.root, 0);
        out_ += '\n';
        return std::move(out_);
    }

private:
    void Indent(int depth) {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth) * 2, ' ');
    }
    void Text(const std::string& s) {
        out_ += '"';
        for (unsigned char c : s) {
            switch (c) {
                case '"': out_ += "\\\""; break;
                case '\\': out_ += "\\\\"; break;
                case '\n': out_ += "\\n"; break;
                case '\r': out_ += "\\r"; break;
                case '\t': out_ += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out_ += buf;
                    } else {
                        out_ += static_cast<char>(c);
                    }
            }
        }
        out_ += '"';
    }
    template <class T>
    void Number(T v) {
        // 32 characters hold any 64-bit integer and the shortest round-trip form of any double, so
        // the error code of to_chars is not consulted.
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    // JSON has no token for NaN or the infinities, so they go out as quoted texts.
    void Float(double d) {
        if (std::isfinite(d)) {
            Number(d);
        } else {
            Text(std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity");
        }
    }
    void Primitive(const nrbf::Value& v) {
        switch (v.type) {
            case PrimitiveType::Boolean: out_ += v.bits ? "true" : "false"; break;
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
            case PrimitiveType::UInt64: Number(v.bits); break;
            // The float is widened to double first, so 0.1f prints as 0.10000000149011612.
            case PrimitiveType::Single: Float(v.asSingle()); break;
            case PrimitiveType::Double: Float(v.asDouble()); break;
            case PrimitiveType::Char: {
                std::string s;
                // The code point is encoded as UTF-8 before quoting: 0xE9 gives 0xC0 | 3 and 0x80
                // | 0x29, the bytes C3 A9.
                const auto cp = static_cast<uint32_t>(v.bits);
                if (cp < 0x80) {
                    s += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    s += static_cast<char>(0xC0 | (cp >> 6));
                    s += static_cast<char>(0x80 | (cp & 0x3F));
                } else if (cp < 0x10000) {
                    s += static_cast<char>(0xE0 | (cp >> 12));
                    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    s += static_cast<char>(0x80 | (cp & 0x3F));
                } else {
                    s += static_cast<char>(0xF0 | (cp >> 18));
                    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                    s += static_cast<char>(0x80 | (cp & 0x3F));
                }
                Text(s);
                break;
            }
            case PrimitiveType::Decimal: Text(g_.nodes[v.node].text); break;
            case PrimitiveType::DateTime:
                out_ += "{\"DateTime\": ";
                // The low 62 bits hold the ticks and the top two the kind, so bits
                // 0x4000000000000005 print as 5 with kind 1.
                Number(static_cast<int64_t>(v.bits & 0x3FFFFFFFFFFFFFFFULL));
                out_ += ", \"kind\": ";
                Number(v.bits >> 62);
                out_ += '}';
                break;
            case PrimitiveType::TimeSpan:
                out_ += "{\"TimeSpan\": ";
                Number(v.asInt());
                out_ += '}';
                break;
            default: Number(v.asInt()); break;
        }
    }

    // Inside this class the method's name hides the type's, hence the qualified nrbf::Value in the
    // signatures.
    void Value(const nrbf::Value& v, int depth) {
        if (v.kind == nrbf::Value::Kind::Null) {
            out_ += "null";
            return;
        }
        if (v.kind == nrbf::Value::Kind::Primitive) {
            Primitive(v);
            return;
        }
        const Node& n = g_.nodes[v.node];
        if (n.kind == Node::Kind::String) {
            Text(n.text);
            return;
        }
        // The depth limit also ends in a $ref, even for a node not printed before; its flag stays
        // clear, so a shallower path met later can still print it in full.
        if (seen_[v.node] || depth > 100) {
            out_ += "{\"$ref\": ";
            Number(n.id);
            out_ += '}';
            return;
        }
        seen_[v.node] = true;
        if (n.kind == Node::Kind::Array) {
            // A 2 by 3 array prints as lengths [2, 3] and six items in one flat row-major list.
            // Lower bounds only force this wrapped form; their values are not printed.
            const bool plain = n.lengths.size() == 1 && n.lowerBounds.empty();
            if (!plain) {
                out_ += "{\"lengths\": [";
                for (size_t i = 0; i < n.lengths.size(); ++i) {
                    if (i) out_ += ", ";
                    Number(n.lengths[i]);
                }
                out_ += "], \"items\": ";
            }
            const bool inline_ = n.element.binary == BinaryType::Primitive;
            out_ += '[';
            for (size_t i = 0; i < n.values.size(); ++i) {
                if (i) out_ += inline_ ? ", " : ",";
                if (!inline_) Indent(depth + 1);
                Value(n.values[i], depth + 1);
            }
            // Skipped for an empty array, which therefore prints as [] on one line.
            if (!inline_ && !n.values.empty()) Indent(depth);
            out_ += ']';
            if (!plain) out_ += '}';
            return;
        }
        out_ += '{';
        Indent(depth + 1);
        out_ += "\"class\": ";
        Text(n.cls->name);
        out_ += ',';
        if (!n.cls->library.empty()) {
            Indent(depth + 1);
            out_ += "\"library\": ";
            Text(n.cls->library);
            out_ += ',';
        }
        Indent(depth + 1);
        out_ += "\"members\": {";
        for (size_t i = 0; i < n.values.size(); ++i) {
            if (i) out_ += ',';
            Indent(depth + 2);
            Text(n.cls->memberNames[i]);
            out_ += ": ";
            Value(n.values[i], depth + 2);
        }
        if (!n.values.empty()) Indent(depth + 1);
        out_ += '}';
        Indent(depth);
        out_ += '}';
    }

    const Graph& g_;
    std::vector<bool> seen_;
    std::string out_;
};

}  // namespace

std::string JsonDump::Write(const Graph& g) { return Printer(g).Run(); }

}  // namespace nrbf
