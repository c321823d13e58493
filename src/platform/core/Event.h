#pragma once
// A static event: listeners subscribe (usually in OnEnable) and unsubscribe (in OnDisable).
// Raise calls the listeners present when it starts, in subscription order, skipping any removed
// meanwhile; listeners added during a raise are called from the next raise on.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Statics.h"

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() : token_(Statics::Register([this] { Clear(); })) {}
    ~Event() { Statics::Unregister(token_); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // `owner` lets one call remove every listener an object added.
    int Add(Fn fn, const void* owner = nullptr) {
        listeners_.push_back({std::move(fn), owner, ++nextId_, true});
        ++live_;
        return nextId_;
    }
    void Remove(int id) {
        for (auto& l : listeners_)
            if (l.id == id && l.live) Kill(l);
        Compact();
    }
    void RemoveOwner(const void* owner) {
        for (auto& l : listeners_)
            if (l.owner == owner && l.live) Kill(l);
        Compact();
    }
    bool HasListeners() const { return live_ > 0; }
    int ListenerCount() const { return live_; }

    void Raise(Args... args) {
        if (live_ == 0) return;
        ++raising_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!listeners_[i].live) continue;
            Fn fn = listeners_[i].fn;  // the listener may remove itself while running
            fn(args...);
        }
        --raising_;
        Compact();
    }

    void Clear() {
        for (auto& l : listeners_) l.live = false;
        live_ = 0;
        Compact();
    }

private:
    struct Listener {
        Fn fn;
        const void* owner;
        int id;
        bool live;
    };
    void Kill(Listener& l) {
        l.live = false;
        --live_;
    }
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
    }

    int token_;
    std::vector<Listener> listeners_;
    int nextId_ = 0;
    int live_ = 0;
    int raising_ = 0;
};
