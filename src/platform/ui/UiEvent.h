#pragma once
// The listener list of one widget (a button's onClick, a slider's onValueChanged). Invoke calls the
// listeners present when it starts, in the order they were added, skipping any removed meanwhile.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;

    int AddListener(Fn fn) {
        listeners_.push_back({std::move(fn), ++nextId_, true});
        return nextId_;
    }
    // A listener bound to a constant argument, as a scene binding "SwitchState("Menu")" is.
    template <class A, class F>
    int AddListener(F fn, A arg) {
        return AddListener([fn = std::move(fn), arg = std::move(arg)](Args...) { fn(arg); });
    }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.live = false;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.live = false;
        Compact();
    }
    int listenerCount() const {
        int n = 0;
        for (const auto& l : listeners_) n += l.live ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++invoking_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!listeners_[i].live) continue;
            Fn fn = listeners_[i].fn;  // the listener may remove itself while running
            fn(args...);
        }
        --invoking_;
        Compact();
    }

private:
    struct Listener {
        Fn fn;
        int id;
        bool live;
    };
    void Compact() {
        if (invoking_ == 0) std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
    }
    std::vector<Listener> listeners_;
    int nextId_ = 0;
    int invoking_ = 0;
};
