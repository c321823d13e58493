#pragma once
// What a component needs its scene to give it. A component lists its links (Refs, callbacks,
// lists) in its DeclareLinks(LinkList&) const override beside its fields: required ones, and
// optional ones with the reason they may stay empty. The links check (tools/screencheck) asks every
// component of the real scenes on every screen.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class LinkList {
public:
    struct Link {
        const char* name;
        bool set;
        const char* whyOptional;  // nullptr: required
    };

    template <class L>
    void Required(const char* name, const L& link) {
        links.push_back({name, IsSet(link), nullptr});
    }
    template <class L>
    void Optional(const char* name, const L& link, const char* why) {
        links.push_back({name, IsSet(link), why});
    }

    std::vector<Link> links;

private:
    template <class T>
    static bool IsSet(const Ref<T>& r) { return static_cast<bool>(r); }
    template <class T>
    static bool IsSet(const T* p) { return p != nullptr; }
    template <class R, class... A>
    static bool IsSet(const std::function<R(A...)>& f) { return static_cast<bool>(f); }
    template <class T>
    static bool IsSet(const std::vector<T>& v) {
        if (v.empty()) return false;
        for (const T& e : v)
            if (!IsSet(e)) return false;
        return true;
    }
    static bool IsSet(const std::string& s) { return !s.empty(); }
};
