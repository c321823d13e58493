/*
 * Collects callbacks with a due time, an owner and a tag, and runs the due ones when the world
 * reaches its services step. The Post functions only append to the shared list; Deliver splits
 * that list into due and waiting items before calling anything, so callbacks can post or cancel
 * without disturbing the loop.
 */
#include "platform/services/ServiceQueue.h"

#include <utility>

#include "platform/services/ServiceOwner.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

struct Item {
    std::function<void()> fn;
    double due;
    ServiceOwner owner;
    int tag;
};

struct State {
    std::vector<Item> items;
    std::vector<Item> running;  // reused between deliveries
    State() {
        Statics::Register([this] { items.clear(); });
    }
};

State& S() {
    static State s;
    // The first use of the queue installs the hook, once per process; until then no frame calls
    // Deliver.
    static bool hooked = [] {
        World::Get().AddHook(World::Step::Services, [] { ServiceQueue::Deliver(); });
        return true;
    }();
    (void)hooked;
    return s;
}

void Push(std::function<void()> fn, double due, const Object* owner, int tag) {
    S().items.push_back({std::move(fn), due, ServiceOwner::Of(owner), tag});
}

}  // namespace

// Untagged items carry tag 0, so PostTagged callers need a nonzero tag, or Cancel on theirs would
// remove these as well.
void ServiceQueue::Post(std::function<void()> fn, const Object* owner) { Push(std::move(fn), 0, owner, 0); }

void ServiceQueue::PostAt(double dueTime, std::function<void()> fn, const Object* owner) {
    Push(std::move(fn), dueTime, owner, 0);
}

void ServiceQueue::PostTagged(int tag, double dueTime, std::function<void()> fn) {
    Push(std::move(fn), dueTime, nullptr, tag);
}

void ServiceQueue::Cancel(int tag) {
    std::erase_if(S().items, [tag](const Item& i) { return i.tag == tag; });
}

bool ServiceQueue::HasTagged(int tag) {
    for (const Item& i : S().items)
        if (i.tag == tag) return true;
    return false;
}

size_t ServiceQueue::pending() { return S().items.size(); }

void ServiceQueue::Deliver() {
    State& s = S();
    if (s.items.empty()) return;
    // Take the due items out first: what they post goes back into `items` for a later frame.
    s.running.clear();
    const double now = Time::unscaledTime;
    bool anyDue = false;
    for (const Item& i : s.items) anyDue = anyDue || i.due <= now;
    if (!anyDue) return;
    std::vector<Item> keep;
    // Due items keep posting order, not due order: posted for 5 and then 3, both run at time 6
    // with 5 first.
    for (Item& i : s.items) {
        if (i.due <= now) {
            s.running.push_back(std::move(i));
        } else {
            keep.push_back(std::move(i));
        }
    }
    s.items = std::move(keep);
    // The batch is local because a callback that calls Deliver again clears s.running, which would
    // destroy items still being run.
    std::vector<Item> batch = std::move(s.running);
    for (Item& i : batch) {
        // Checked just before each call, since an earlier callback in the same batch may have
        // destroyed this owner.
        if (!i.owner.alive()) continue;
        i.fn();
    }
    batch.clear();
    s.running = std::move(batch);
}
