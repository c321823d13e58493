/*
 * Checks the binary record codec at each of its layers. A record struct becomes a graph of nodes
 * and then bytes, and the way back runs from bytes through a graph to a struct; Encode and Decode
 * cover the whole path, while Writer, Reader, ToGraph and FromGraph let a test stop at the graph
 * and edit it. A captured stream fixes the exact byte layout. Damaged streams are meant to fail in
 * the reader, and well-formed graphs that do not fit the struct are meant to fail when bound to
 * it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "flow/PlayerData.h"
#include "platform/nrbf/JsonDump.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Schema.h"
#include "platform/nrbf/Writer.h"
#include "platform/nrbf/NrbfTestRecords.h"

namespace {

// Takes two digits per byte and stops at the terminator or at a last digit without a partner. The
// test of hex[i] comes first, so hex[i + 1] is not read past the end. A pair that does not start
// with a hex digit makes std::stoi throw.
std::vector<uint8_t> Hex(const char* hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return out;
}

// A PlayerData with three skin flags, as the peer serializer writes it.
const char* kPeerPlayerData =
    "0001000000ffffffff01000000000000000c0200000041536c696465737461636b2c2056657273696f6e3d302e302e302e302c204375"
    "6c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000000a506c617965724461746108000000"
    "0d626573744c6576656c45766572096869676853636f72650a73706565644c6576656c0a666f7263654c6576656c0c6167696c697479"
    "4c6576656c056d6f6e657911756e6c6f636b6564426f6f6c536b696e731073656c656374696f6e6e6564536b696e0000000000000700"
    "0808080808080108020000000c0000002c010000010000000200000003000000fbffffff0903000000020000000f0300000003000000"
    "010100010b";

// Holds the same values as kPeerPlayerData, so the two must be changed together. For example,
// money is -5 here and fb ff ff ff in the stream.
PlayerData PeerSample() {
    PlayerData d;
    d.bestLevelEver = 12;
    d.highScore = 300;
    d.speedLevel = 1;
    d.forceLevel = 2;
    d.agilityLevel = 3;
    d.money = -5;
    d.unlockedBoolSkins = {true, false, true};
    d.selectionnedSkin = 2;
    return d;
}

// Returns its result even when encoding fails: EXPECT_TRUE notes the failure and goes on.
// ASSERT_TRUE could not be used, since it needs a function returning void.
template <class T>
std::vector<uint8_t> EncodeOrDie(const T& r) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(nrbf::Encode(r, out, error)) << error;
    return out;
}

}  // namespace

// Equal bytes are a stricter demand than a round trip, which would also pass if the writer and
// reader shared the same mistake. Field order, ids and type codes all have to agree with the peer.
TEST(Nrbf, PlayerDataMatchesThePeerByteForByte) {
    const auto peer = Hex(kPeerPlayerData);
    EXPECT_EQ(EncodeOrDie(PeerSample()), peer);
    PlayerData read;
    std::string error;
    ASSERT_TRUE(nrbf::Decode(peer, read, error)) << error;
    EXPECT_EQ(read, PeerSample());
}

TEST(Nrbf, RecordsWithListsEnumsAndNestedRecordsRoundTrip) {
    const SampleRecord in = SampleRecord::Filled();
    const auto bytes = EncodeOrDie(in);
    SampleRecord out;
    std::string error;
    ASSERT_TRUE(nrbf::Decode(bytes, out, error)) << error;
    EXPECT_EQ(out, in);

    const SampleRecord empty;
    // Starts out filled, so a field or list that decoding failed to overwrite would show in the
    // comparison.
    SampleRecord back = SampleRecord::Filled();
    ASSERT_TRUE(nrbf::Decode(EncodeOrDie(empty), back, error)) << error;
    EXPECT_EQ(back, empty);
}

TEST(Nrbf, BytesAfterTheMessageEndAreIgnored) {
    auto bytes = Hex(kPeerPlayerData);
    const size_t n = bytes.size();
    bytes.insert(bytes.end(), {0xde, 0xad, 0x00, 0x05, 0xff});  // the old tail of a longer record
    PlayerData read;
    std::string error;
    ASSERT_TRUE(nrbf::Decode(bytes, read, error)) << error;
    EXPECT_EQ(read, PeerSample());
    // Cuts off the added tail and also the final 0x0b, the record that ends a message.
    bytes.resize(n - 1);  // no message end at all
    EXPECT_FALSE(nrbf::Decode(bytes, read, error));
}

// Every primitive type, typed members and boxed (MemberPrimitiveTyped) ones, and primitive arrays.
TEST(Nrbf, EveryPrimitiveTypeSurvivesWriteAndRead) {
    using P = nrbf::PrimitiveType;
    nrbf::Graph g;
    // A Decimal is kept as text in a node of its own, and its Value holds the index of that node.
    const uint32_t dec = g.AddString("-12.5");
    struct Case {
        P type;
        nrbf::Value v;
    };
    // Negative numbers are widened to 64 bits before they go in, so Int16 -300 is passed as
    // 0xFFFFFFFFFFFFFED4. The values sit near type limits or use high bits, which shows up a wrong
    // width or a lost sign.
    const std::vector<Case> cases = {
        {P::Boolean, nrbf::Value::Bool(true)},
        {P::Byte, nrbf::Value::Raw(P::Byte, 200)},
        {P::Char, nrbf::Value::Raw(P::Char, 0x65E5)},
        {P::Decimal, {nrbf::Value::Kind::Primitive, P::Decimal, dec, 0}},
        {P::Double, nrbf::Value::Double(-2.25)},
        {P::Int16, nrbf::Value::Raw(P::Int16, static_cast<uint64_t>(-300))},
        {P::Int32, nrbf::Value::Int32(-7)},
        {P::Int64, nrbf::Value::Raw(P::Int64, static_cast<uint64_t>(-(1LL << 40)))},
        {P::SByte, nrbf::Value::Raw(P::SByte, static_cast<uint64_t>(-5))},
        {P::Single, nrbf::Value::Single(3.5f)},
        {P::TimeSpan, nrbf::Value::Raw(P::TimeSpan, 864000000000ULL)},
        {P::DateTime, nrbf::Value::Raw(P::DateTime, 0x48D0000000000001ULL)},
        {P::UInt16, nrbf::Value::Raw(P::UInt16, 65535)},
        {P::UInt32, nrbf::Value::Raw(P::UInt32, 4000000000ULL)},
        {P::UInt64, nrbf::Value::Raw(P::UInt64, ~0ULL)},
    };
    // The same values are stored in two ways. In AllTyped the class declares the primitive type of
    // each member; in AllBoxed the members are plain Object, so each value has to carry its type
    // in the stream.
    auto typed = std::make_shared<nrbf::ClassInfo>();
    typed->name = "AllTyped";
    typed->library = "Lib";
    auto boxed = std::make_shared<nrbf::ClassInfo>();
    boxed->name = "AllBoxed";
    boxed->library = "Lib";
    for (size_t i = 0; i < cases.size(); ++i) {
        typed->memberNames.push_back("m" + std::to_string(i));
        typed->memberTypes.push_back(nrbf::MemberType::Primitive(cases[i].type));
        boxed->memberNames.push_back("m" + std::to_string(i));
        boxed->memberTypes.push_back(nrbf::MemberType::Of(nrbf::BinaryType::Object));
    }
    // These two come after the fifteen primitives, at indexes 15 and 16, which the code below
    // writes as cases.size() and cases.size() + 1.
    typed->memberNames.push_back("boxed");
    typed->memberTypes.push_back(nrbf::MemberType::Class("AllBoxed", "Lib"));
    typed->memberNames.push_back("arrays");
    typed->memberTypes.push_back(nrbf::MemberType::Of(nrbf::BinaryType::ObjectArray));
    const uint32_t root = g.AddObject(typed);
    const uint32_t box = g.AddObject(boxed);
    const uint32_t arrays = g.AddArray(nrbf::MemberType::Of(nrbf::BinaryType::Object), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        g.nodes[root].values[i] = cases[i].v;
        g.nodes[box].values[i] = cases[i].v;
        // One two-element array per primitive type, gathered in the object array so that the root
        // can reach them.
        const uint32_t a = g.AddArray(nrbf::MemberType::Primitive(cases[i].type), 2);
        g.nodes[a].values = {cases[i].v, cases[i].v};
        g.nodes[arrays].values[i] = nrbf::Value::Ref(a);
    }
    g.nodes[root].values[cases.size()] = nrbf::Value::Ref(box);
    g.nodes[root].values[cases.size() + 1] = nrbf::Value::Ref(arrays);
    g.root = nrbf::Value::Ref(root);

    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nrbf::Writer::Write(g, bytes, error)) << error;
    nrbf::Graph r;
    ASSERT_TRUE(nrbf::Reader::Read(bytes, r, error)) << error;
    // The type is compared first, so equal bits under another type do not pass. A Decimal is
    // compared by its text, because its node may have another index in the graph that was read.
    auto same = [&](const nrbf::Value& a, const Case& c) {
        if (!a.is(c.type)) return false;
        if (c.type == P::Decimal) return r.nodes[a.node].text == "-12.5";
        return a.bits == c.v.bits;
    };
    const nrbf::Node& rr = *r.Get(r.root);
    const nrbf::Node& rb = *r.Get(rr.values[cases.size()]);
    const nrbf::Node& ra = *r.Get(rr.values[cases.size() + 1]);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(nrbf::PrimitiveName(cases[i].type));
        EXPECT_TRUE(same(rr.values[i], cases[i]));
        EXPECT_TRUE(same(rb.values[i], cases[i]));
        const nrbf::Node& arr = *r.Get(ra.values[i]);
        ASSERT_EQ(arr.values.size(), 2u);
        // The second element is right only if the first took up the correct number of bytes.
        EXPECT_TRUE(same(arr.values[1], cases[i]));
    }
}

TEST(Nrbf, SharedObjectsAreWrittenOnceAndLoopsReadBack) {
    auto cls = std::make_shared<nrbf::ClassInfo>();
    cls->name = "Pair";
    cls->library = "Lib";
    cls->memberNames = {"a", "b", "self"};
    // Object members accept both the string and the reference back to the root.
    cls->memberTypes.assign(3, nrbf::MemberType::Of(nrbf::BinaryType::Object));
    nrbf::Graph g;
    const uint32_t root = g.AddObject(cls);
    const uint32_t shared = g.AddString("same");
    g.nodes[root].values = {nrbf::Value::Ref(shared), nrbf::Value::Ref(shared), nrbf::Value::Ref(root)};
    g.root = nrbf::Value::Ref(root);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nrbf::Writer::Write(g, bytes, error)) << error;
    const std::string text(bytes.begin(), bytes.end());
    // The first and the last place where the text is found are the same, so the string was written
    // once and the second member is a reference to it.
    EXPECT_EQ(text.find("same"), text.rfind("same"));
    nrbf::Graph r;
    ASSERT_TRUE(nrbf::Reader::Read(bytes, r, error)) << error;
    const nrbf::Node& n = *r.Get(r.root);
    // Node indexes are compared, not contents: two separate nodes with equal text would fail. The
    // third member has to lead back to the root node itself.
    EXPECT_EQ(n.values[0].node, n.values[1].node);
    EXPECT_EQ(n.values[2].node, r.root.node);
}

TEST(Nrbf, RunsOfNullsInArrays) {
    nrbf::Graph g;
    const uint32_t a = g.AddArray(nrbf::MemberType::Of(nrbf::BinaryType::String), 600);
    // AddString adds a node to the graph. The right side of an assignment is evaluated first, so
    // g.nodes[a] is looked up after the graph has grown.
    g.nodes[a].values[1] = nrbf::Value::Ref(g.AddString("x"));
    g.nodes[a].values[599] = nrbf::Value::Ref(g.AddString("y"));
    g.root = nrbf::Value::Ref(a);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nrbf::Writer::Write(g, bytes, error)) << error;
    // The nulls form two runs, one at index 0 and one of 597 from 2 to 598. Even one byte for each
    // null would break this limit, so runs must be stored as counts. 597 does not fit in a single
    // byte, which brings the longer form of count into use.
    EXPECT_LT(bytes.size(), 60u);
    nrbf::Graph r;
    ASSERT_TRUE(nrbf::Reader::Read(bytes, r, error)) << error;
    const nrbf::Node& n = *r.Get(r.root);
    ASSERT_EQ(n.values.size(), 600u);
    EXPECT_TRUE(n.values[0].isNull());
    EXPECT_EQ(r.Get(n.values[1])->text, "x");
    EXPECT_TRUE(n.values[598].isNull());
    EXPECT_EQ(r.Get(n.values[599])->text, "y");
}

// ---- damaged and hostile streams ---------------------------------------------------------------

namespace {
// Builds streams by hand, record by record. Each method appends to b and returns the builder, so
// calls chain in the order of the bytes. Nothing is checked, which is what lets the cases below
// write broken records.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) { b.push_back(v); return *this; }
    // Lowest byte first, so -5 becomes fb ff ff ff. The value is made unsigned before the shift,
    // so the sign bit is treated as an ordinary bit.
    Bytes& i32(int32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i))); return *this; }
    // The length takes one byte, which is valid up to 127 characters; from 128 on, the format sets
    // the top bit and continues in another byte.
    Bytes& str(const std::string& s) { u8(static_cast<uint8_t>(s.size())); b.insert(b.end(), s.begin(), s.end()); return *this; }
    // Record type 0, then the root id, a header id of -1 and version 1.0. The root defaults to 1,
    // the id the cases give to their main record.
    Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    // Id 2 is the library that the class records below refer to. Leaving out this call gives the
    // "unknown library" case.
    Bytes& lib(int32_t id = 2) { return u8(12).i32(id).str("L"); }
    // A class record "C" with one Int32 member "v".
    Bytes& cls(int32_t id, int32_t value) { return u8(5).i32(id).str("C").i32(1).str("v").u8(0).u8(8).i32(2).i32(value); }
    Bytes& end() { return u8(11); }
};
}  // namespace

TEST(Nrbf, DamagedStreamsAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    Bytes deep;
    deep.header().lib();
    // The one member of each record has type Object, and its value is the record that follows, so
    // the reader goes a level deeper for each of the 200.
    for (int i = 0; i < 200; ++i) deep.u8(5).i32(i + 1).str("N").i32(1).str("n").u8(2).i32(2);  // each nests the next
    // Most cases take a well-formed stream and break one rule. Some turn on numbers: "nulls beyond
    // the array" puts a run of four into three slots, and the rectangular array has 0x10000 cubed,
    // or 2^48, elements, a product that would wrap to 0 in 32 bits. The huge arrays claim about
    // two billion elements in a few bytes, so a length must be checked before memory is set aside
    // for it. A string length carries seven bits per byte, so five bytes cover 32 bits and a sixth
    // is refused.
    std::vector<Case> cases = {
        {"empty", {}},
        {"no header", Bytes().lib().end().b},
        {"version 2", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().b},
        {"root missing", Bytes().header(7).lib().cls(1, 5).end().b},
        {"unknown library", Bytes().header().cls(1, 5).end().b},
        {"duplicate id", Bytes().header().lib().cls(1, 5).cls(1, 6).end().b},
        {"duplicate library", Bytes().header().lib().lib().cls(1, 5).end().b},
        {"dangling reference", Bytes().header().lib().u8(5).i32(1).str("C").i32(1).str("v").u8(2).i32(2).u8(9).i32(44).end().b},
        {"reference to 0", Bytes().header().lib().u8(5).i32(1).str("C").i32(1).str("v").u8(2).i32(2).u8(9).i32(0).end().b},
        {"unknown record", Bytes().header().u8(21).end().b},
        {"reference at top level", Bytes().header().u8(9).i32(1).end().b},
        {"bad boolean", Bytes().header().lib().u8(5).i32(1).str("C").i32(1).str("v").u8(0).u8(1).i32(2).u8(2).end().b},
        {"bad primitive type", Bytes().header().lib().u8(5).i32(1).str("C").i32(1).str("v").u8(0).u8(4).i32(2).i32(0).end().b},
        {"bad member type", Bytes().header().lib().u8(5).i32(1).str("C").i32(1).str("v").u8(9).i32(2).end().b},
        {"huge member count", Bytes().header().lib().u8(5).i32(1).str("C").i32(0x7fffffff).end().b},
        {"negative member count", Bytes().header().lib().u8(5).i32(1).str("C").i32(-1).end().b},
        {"huge primitive array", Bytes().header().u8(15).i32(1).i32(0x7fffffff).u8(8).end().b},
        {"huge object array", Bytes().header().u8(16).i32(1).i32(0x7fffffff).u8(14).i32(0x7fffffff).end().b},
        {"nulls beyond the array", Bytes().header().u8(16).i32(1).i32(3).u8(13).u8(4).end().b},
        {"nulls in a member", Bytes().header().lib().u8(5).i32(1).str("C").i32(1).str("v").u8(2).i32(2).u8(13).u8(2).end().b},
        {"rectangular overflow", Bytes().header().u8(7).i32(1).u8(2).i32(3).i32(0x10000).i32(0x10000).i32(0x10000).u8(0).u8(8).end().b},
        {"rank 0", Bytes().header().u8(7).i32(1).u8(0).i32(0).u8(0).u8(8).end().b},
        {"class id of unknown metadata", Bytes().header().u8(1).i32(1).i32(9).end().b},
        {"string length beyond the end", Bytes().header().u8(6).i32(1).u8(0x7f).u8('a').end().b},
        {"string length of six bytes", Bytes().header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0x01).end().b},
        {"invalid UTF-8", Bytes().header().u8(6).i32(1).u8(2).u8(0xc0).u8(0x80).end().b},
        {"nesting too deep", deep.end().b},
    };
    for (const auto& c : cases) {
        nrbf::Graph g;
        // New for each case, so a message found afterwards comes from this very read.
        std::string error;
        EXPECT_FALSE(nrbf::Reader::Read(c.bytes, g, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(Nrbf, EveryTruncationIsRefused) {
    for (const auto& bytes : {Hex(kPeerPlayerData), EncodeOrDie(SampleRecord::Filled())}) {
        // Runs from no bytes at all up to one byte short of the whole stream. The missing last
        // byte matters as well, since a message without its end record is not complete.
        for (size_t n = 0; n < bytes.size(); ++n) {
            nrbf::Graph g;
            std::string error;
            ASSERT_FALSE(nrbf::Reader::Read(std::span(bytes.data(), n), g, error)) << n;
        }
    }
}

// Flipping any single byte may yield another valid graph, but never a crash or a runaway.
TEST(Nrbf, CorruptedBytesNeverCrash) {
    const auto base = EncodeOrDie(SampleRecord::Filled());
    for (size_t i = 0; i < base.size(); ++i)
        for (uint8_t x : {0x01, 0x80, 0xff}) {
            auto bytes = base;
            // The masks flip the lowest bit, the highest bit or the whole byte. None of them is
            // zero, so the stream does change each time.
            bytes[i] ^= x;
            nrbf::Graph g;
            std::string error;
            SampleRecord r;
            // A graph that still reads is also bound to the struct, so that step meets odd but
            // well-formed input. Both results are ignored, because refusing and accepting are
            // equally fine here.
            if (nrbf::Reader::Read(bytes, g, error)) (void)nrbf::FromGraph(g, r, error);
        }
}

TEST(Nrbf, SchemaMismatchesAreRefused) {
    std::string error;
    PlayerData p;
    // A loop: the root's array member refers to the root itself.
    auto loop = Hex(kPeerPlayerData);
    // A reference record: type 9 followed by id 3 in four bytes, lowest first. Changing the first
    // id byte to 1 points it at the root object.
    const uint8_t refToArray[] = {0x09, 0x03, 0x00, 0x00, 0x00};
    auto it = std::search(loop.begin(), loop.end(), std::begin(refToArray), std::end(refToArray));
    ASSERT_NE(it, loop.end());
    it[1] = 0x01;
    EXPECT_FALSE(nrbf::Decode(loop, p, error));

    auto renamed = Hex(kPeerPlayerData);
    // Copied before the byte is changed, so its offsets also serve the later edits of the same
    // stream. Putting one letter in place of another keeps the name's length prefix correct, and
    // only the class name differs.
    const std::string text(renamed.begin(), renamed.end());
    renamed[text.find("PlayerData")] = 'Q';
    error.clear();
    EXPECT_FALSE(nrbf::Decode(renamed, p, error));
    EXPECT_NE(error.find("class"), std::string::npos) << error;

    auto retyped = Hex(kPeerPlayerData);
    // After the last member name come eight one-byte member kinds, then one type byte for each,
    // since all eight are primitives or primitive arrays. The seventh member therefore has its
    // kind at offset 6 and its element type at 8 + 6.
    const size_t types = text.find("selectionnedSkin") + std::strlen("selectionnedSkin");  // binary types
    ASSERT_EQ(retyped[types + 6], 7);       // unlockedBoolSkins: primitive array
    retyped[types + 8 + 6] = 8;             // ... of Int32 instead of Boolean
    error.clear();
    EXPECT_FALSE(nrbf::Decode(retyped, p, error));

    // Another record with the same class name but a member missing.
    struct Short {
        int32_t bestLevelEver = 0;
        // The record description is a local static, built on the first call and shared afterwards.
        // A function is needed because a local class cannot have static data members.
        static const nrbf::Record<Short>& Schema() {
            static const auto r = nrbf::Record<Short>("PlayerData").Field("bestLevelEver", &Short::bestLevelEver);
            return r;
        }
    };
    std::vector<uint8_t> shortBytes;
    ASSERT_TRUE(nrbf::Encode(Short{5}, shortBytes, error));
    error.clear();
    // The rule works in one direction: a struct member absent from the stream is an error, while a
    // stream member absent from the struct is skipped, as the decode into Short shows.
    EXPECT_FALSE(nrbf::Decode(shortBytes, p, error));
    EXPECT_NE(error.find("no member"), std::string::npos) << error;
    // Members a struct does not know are ignored.
    Short s;
    ASSERT_TRUE(nrbf::Decode(Hex(kPeerPlayerData), s, error)) << error;
    EXPECT_EQ(s.bestLevelEver, 12);
}

TEST(Nrbf, ListSizeIsHonouredAndChecked) {
    struct Ints {
        nrbf::List<int32_t> items;
        static const nrbf::Record<Ints>& Schema() {
            static const auto r = nrbf::Record<Ints>("Ints").Field("items", &Ints::items);
            return r;
        }
    };
    nrbf::Graph g;
    nrbf::ToGraph(Ints{{1, 2, 3}}, g);
    // The root's first member refers to the list object. In that object, value 0 is the backing
    // array and value 1 the number of elements in use.
    nrbf::Node& list = g.nodes[g.Get(g.root)->values[0].node];
    ASSERT_EQ(list.cls->memberNames[1], "_size");
    list.values[1] = nrbf::Value::Int32(2);  // capacity 3, two in use, as the peer writes them
    Ints out;
    std::string error;
    ASSERT_TRUE(nrbf::FromGraph(g, out, error)) << error;
    EXPECT_EQ(out.items, (nrbf::List<int32_t>{1, 2}));
    // Four elements cannot be in use when the array holds three. A negative size is refused as
    // well.
    list.values[1] = nrbf::Value::Int32(4);
    EXPECT_FALSE(nrbf::FromGraph(g, out, error));
    list.values[1] = nrbf::Value::Int32(-1);
    EXPECT_FALSE(nrbf::FromGraph(g, out, error));
}

// Only the library name differs here, and the record still binds. A changed class name, by
// contrast, is refused in SchemaMismatchesAreRefused.
TEST(Nrbf, RecordsUnderAnotherLibraryNameStillBind) {
    const SampleRecord in = SampleRecord::Filled();
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(nrbf::Encode(in, bytes, error, "OtherGame, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null"));
    SampleRecord out;
    ASSERT_TRUE(nrbf::Decode(bytes, out, error)) << error;
    EXPECT_EQ(out, in);
}

TEST(Nrbf, JsonDumpShowsClassMembersAndValues) {
    nrbf::Graph g;
    std::string error;
    ASSERT_TRUE(nrbf::Reader::Read(Hex(kPeerPlayerData), g, error)) << error;
    const std::string json = nrbf::JsonDump::Write(g);
    EXPECT_NE(json.find("\"class\": \"PlayerData\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"money\": -5"), std::string::npos) << json;
    EXPECT_NE(json.find("\"unlockedBoolSkins\": [true, false, true]"), std::string::npos) << json;

    auto cls = std::make_shared<nrbf::ClassInfo>();
    cls->name = "Loop";
    cls->library = "L";
    cls->memberNames = {"self", "text"};
    cls->memberTypes = {nrbf::MemberType::Class("Loop", "L"), nrbf::MemberType::Of(nrbf::BinaryType::String)};
    nrbf::Graph loop;
    const uint32_t n = loop.AddObject(cls);
    // This graph was built by hand and not read from a stream, so the id that the dump prints in
    // "$ref" is set here.
    loop.nodes[n].id = 1;
    loop.nodes[n].values = {nrbf::Value::Ref(n), nrbf::Value::Ref(loop.AddString("a\"b\n"))};
    loop.root = nrbf::Value::Ref(n);
    const std::string lj = nrbf::JsonDump::Write(loop);
    // An object met again inside itself is printed as a reference to its id; following it would
    // never end.
    EXPECT_NE(lj.find("\"self\": {\"$ref\": 1}"), std::string::npos) << lj;
    // The quote and the newline must come out escaped, or the dump would not be valid JSON.
    EXPECT_NE(lj.find("\"a\\\"b\\n\""), std::string::npos) << lj;
}

// A dictionary that never held an entry is written as a new one (no KeyValuePairs member); a filled
// one carries its entries as key/value structs.
TEST(Nrbf, DictionariesRoundTripFilledAndEmpty) {
    SampleTable in;
    // Covers string and integer keys, record and string values, a key outside ASCII, negative
    // numbers and empty strings.
    in.byName = {{"b", {2, "two"}}, {"a", {1, ""}}, {"ünï", {-3, "x"}}};
    in.byId = {{7, "seven"}, {-1, ""}};
    std::string error;
    SampleTable out;
    ASSERT_TRUE(nrbf::Decode(EncodeOrDie(in), out, error)) << error;
    EXPECT_EQ(out, in);

    nrbf::Graph g;
    nrbf::ToGraph(SampleTable{}, g);
    // The first member of the root is byName, seen here as the graph holds it before any bytes are
    // written.
    const nrbf::Node& empty = g.nodes[g.Get(g.root)->values[0].node];
    EXPECT_EQ(empty.cls->memberNames, (std::vector<std::string>{"Version", "Comparer", "HashSize"}));
    // Filled again on purpose, so that decoding an empty table has to remove the old entries.
    out = in;
    ASSERT_TRUE(nrbf::Decode(EncodeOrDie(SampleTable{}), out, error)) << error;
    EXPECT_EQ(out, SampleTable{});
}

// Each case edits the graph of a two-entry dictionary and then binds it. Keys are strict: a
// duplicate, a null or a key of the wrong type refuses the whole record. A null value is accepted
// and its entry still counts, so two entries remain.
TEST(Nrbf, DictionaryEntriesAreChecked) {
    SampleTable in;
    in.byName = {{"a", {1, "one"}}, {"b", {2, "two"}}};
    struct Case {
        const char* name;
        std::function<void(nrbf::Graph&, nrbf::Node& pairs)> edit;
        bool reads;
        size_t entries;
    };
    // Each pair is a node with the key in value 0 and the value in value 1. A reference is
    // returned, so assigning to the result changes the graph in place.
    const auto key = [](nrbf::Graph& g, nrbf::Node& pairs, size_t i) -> nrbf::Value& {
        return g.nodes[pairs.values[i].node].values[0];
    };
    const std::vector<Case> cases = {
        {"as written", [](nrbf::Graph&, nrbf::Node&) {}, true, 2},
        {"a key twice", [&](nrbf::Graph& g, nrbf::Node& p) { key(g, p, 1) = key(g, p, 0); }, false, 0},
        {"a null key", [&](nrbf::Graph& g, nrbf::Node& p) { key(g, p, 0) = nrbf::Value::Null(); }, false, 0},
        {"a number for a key", [&](nrbf::Graph& g, nrbf::Node& p) { key(g, p, 0) = nrbf::Value::Int32(4); },
         false, 0},
        {"an entry that is a string",
         [](nrbf::Graph& g, nrbf::Node& p) { p.values[0] = nrbf::Value::Ref(g.AddString("x")); }, false, 0},
        {"a null value",
         [](nrbf::Graph& g, nrbf::Node& p) { g.nodes[p.values[1].node].values[1] = nrbf::Value::Null(); },
         true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nrbf::Graph g;
        // Built anew for each case, so no edit carries over to the next.
        nrbf::ToGraph(in, g);
        const nrbf::Node& dict = g.nodes[g.Get(g.root)->values[0].node];
        // Makes sure that index 3 below is the entry array. It follows Version, Comparer and
        // HashSize and is missing from an empty dictionary.
        ASSERT_EQ(dict.cls->memberNames.back(), "KeyValuePairs");
        c.edit(g, g.nodes[dict.values[3].node]);
        SampleTable out;
        std::string error;
        EXPECT_EQ(nrbf::FromGraph(g, out, error), c.reads) << error;
        // The entry count is checked for accepted input alone; nothing is expected of out after a
        // refusal.
        if (c.reads) {
            EXPECT_EQ(out.byName.size(), c.entries);
        }
    }
    // A null entry array reads as an empty dictionary.
    nrbf::Graph g;
    nrbf::ToGraph(in, g);
    // The dictionary object stays in place and just its entry array is null, unlike an empty
    // table, whose dictionary has no such member.
    g.nodes[g.Get(g.root)->values[0].node].values[3] = nrbf::Value::Null();
    SampleTable out;
    std::string error;
    ASSERT_TRUE(nrbf::FromGraph(g, out, error)) << error;
    EXPECT_TRUE(out.byName.empty());
}
