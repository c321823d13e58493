/*
 * Provides plain value types whose static Schema() ties each stored field name to a member
 * pointer, so one generic layer can read and write them. SampleInner is nested in SampleRecord and
 * SampleTable directly, inside lists and arrays, and as a dictionary value, so its own schema is
 * reached through theirs. Filled() supplies a populated record, and the defaulted equality lets a
 * test compare it with a decoded copy.
 */
#pragma once
// Records that use every kind of member the schema layer binds.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/Schema.h"

// The jump from 1 to 7 keeps a member's value distinct from its position: Far is the third name
// but must be stored as 7.
enum class SampleKind : int32_t { First = 0, Second = 1, Far = 7 };
template <>
struct nrbf::EnumName<SampleKind> {
    static constexpr const char* value = "SampleKind";
};

struct SampleInner {
    int32_t v = 0;
    std::string s;
    bool operator==(const SampleInner&) const = default;
    static const nrbf::Record<SampleInner>& Schema() {
        // Built once on the first call and shared afterwards, so the returned reference stays
        // valid for later callers.
        static const auto r = nrbf::Record<SampleInner>("SampleInner").Field("v", &SampleInner::v).Field("s", &SampleInner::s);
        return r;
    }
};

struct SampleRecord {
    nrbf::List<int32_t> ints;
    nrbf::List<SampleInner> inners;
    nrbf::List<std::string> names;
    nrbf::List<SampleKind> kinds;
    SampleKind kind = SampleKind::First;
    SampleInner one;
    std::vector<SampleInner> innerArray;
    std::vector<SampleKind> kindArray;
    std::vector<std::string> texts;
    std::vector<int64_t> longs;
    std::string title;
    float f = 0;
    double d = 0;
    int64_t big = 0;
    uint16_t small = 0;
    bool flag = false;
    // Compares member by member, with exact equality for f and d, so a value that comes back
    // slightly rounded makes the records differ.
    bool operator==(const SampleRecord&) const = default;

    static const nrbf::Record<SampleRecord>& Schema() {
        static const auto r = nrbf::Record<SampleRecord>("SampleRecord")
                                  .Field("ints", &SampleRecord::ints)
                                  .Field("inners", &SampleRecord::inners)
                                  .Field("names", &SampleRecord::names)
                                  .Field("kinds", &SampleRecord::kinds)
                                  .Field("kind", &SampleRecord::kind)
                                  .Field("one", &SampleRecord::one)
                                  .Field("innerArray", &SampleRecord::innerArray)
                                  .Field("kindArray", &SampleRecord::kindArray)
                                  .Field("texts", &SampleRecord::texts)
                                  .Field("longs", &SampleRecord::longs)
                                  .Field("title", &SampleRecord::title)
                                  .Field("f", &SampleRecord::f)
                                  .Field("d", &SampleRecord::d)
                                  .Field("big", &SampleRecord::big)
                                  .Field("small", &SampleRecord::small)
                                  .Field("flag", &SampleRecord::flag);
        return r;
    }

    static SampleRecord Filled() {
        SampleRecord r;
        // Covers a negative number and the largest int32_t.
        r.ints = {1, -2, 2147483647};
        r.inners = {{3, "q"}, {4, ""}};
        // Mixes ASCII, multibyte and empty text, so byte length and character count differ in one
        // entry.
        r.names = {"x", "ünï", ""};
        r.kinds = {SampleKind::Second, SampleKind::Far};
        r.kind = SampleKind::Far;
        r.one = {9, "nine"};
        r.innerArray = {{1, "a"}, {2, "b"}};
        r.kindArray = {SampleKind::First};
        r.texts = {"t1", "t2"};
        // The LL suffix matters: 1 << 40 would overflow a 32-bit int. The result needs more than
        // 32 bits, so a narrowed element would show.
        r.longs = {-1, 1LL << 40};
        r.title = "Stack 日本";
        r.f = 1.5f;
        r.d = -0.1;
        r.big = -(1LL << 50);
        // The largest uint16_t; read back as signed 16-bit it would become -1.
        r.small = 65535;
        r.flag = true;
        return r;
    }
};

// Dictionaries keyed by text and by number, with record and string values.
struct SampleTable {
    nrbf::Dictionary<std::string, SampleInner> byName;
    nrbf::Dictionary<int32_t, std::string> byId;
    bool operator==(const SampleTable&) const = default;

    static const nrbf::Record<SampleTable>& Schema() {
        static const auto r = nrbf::Record<SampleTable>("SampleTable")
                                  .Field("byName", &SampleTable::byName)
                                  .Field("byId", &SampleTable::byId);
        return r;
    }
};
