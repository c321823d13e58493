/*
 * Lays tweens and callbacks on one timeline, held in a core of kind Sequence. Tweens enter through
 * Place, which records their start and stretches the length. Append reads that length and Join the
 * last start, so the order of calls decides the layout. Calls on a handle whose get() is null do
 * nothing.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

Sequence Sequence::Create() { return Sequence(TweenRunner::Get().Create(TweenCore::Kind::Sequence)); }

Sequence& Sequence::Place(TweenCore* t, float at) {
    TweenCore* s = get();
    if (!s || !t || t == s || t->inSequence) return *this;
    // A nested tween cannot repeat for ever: it plays once.
    if (t->loops < 0) t->loops = 1;
    TweenRunner::Get().Adopt(t);
    s->items.push_back({t, t->serial, at, nullptr});
    // Join starts here. Intervals and callbacks leave it alone, so a Join after AppendInterval
    // still starts with the tween before the gap.
    s->lastInsert = at;
    // Only a later end lengthens the sequence: with length 2, a 1-second tween at 0.5 changes
    // nothing, at 1.5 it gives 2.5.
    s->seqDuration = std::max(s->seqDuration, at + static_cast<float>(t->fullDuration()));
    s->duration = s->seqDuration;
    return *this;
}

Sequence& Sequence::Append(const Tween& t) {
    TweenCore* s = get();
    return s ? Place(t.get(), s->seqDuration) : *this;
}

Sequence& Sequence::Append(const Sequence& other) {
    TweenCore* s = get();
    return s ? Place(other.get(), s->seqDuration) : *this;
}

Sequence& Sequence::Join(const Tween& t) {
    TweenCore* s = get();
    return s ? Place(t.get(), s->lastInsert) : *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) { return Place(t.get(), std::max(0.0f, at)); }

// Callers check get() first; there is no null test here.
void Sequence::Shift(float by) {
    TweenCore* s = get();
    for (auto& item : s->items) item.at += by;
    s->seqDuration += by;
    s->duration = s->seqDuration;
}

Sequence& Sequence::Prepend(const Tween& t) {
    TweenCore* s = get();
    TweenCore* c = t.get();
    if (!s || !c || c->inSequence) return *this;
    // Done before the length is read for the shift, as Place would do it too late.
    if (c->loops < 0) c->loops = 1;
    Shift(static_cast<float>(c->fullDuration()));
    Place(c, 0);
    // Keep timeline order: the prepended tween goes first.
    std::rotate(s->items.begin(), s->items.end() - 1, s->items.end());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenCore* s = get()) {
        s->seqDuration += std::max(0.0f, seconds);
        s->duration = s->seqDuration;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (get()) Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenCore* s = get();
    return s ? InsertCallback(s->seqDuration, std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (TweenCore* s = get()) {
        // A null tween with serial 0 marks the item as a callback.
        s->items.push_back({nullptr, 0, std::max(0.0f, at), std::move(fn)});
        s->seqDuration = std::max(s->seqDuration, at);
        s->duration = s->seqDuration;
    }
    return *this;
}
