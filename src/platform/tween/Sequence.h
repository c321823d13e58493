#pragma once
// A sequence: tweens and callbacks laid on one timeline and played as one tween.
//
//   Sequence::Create().Append(Tween::Scale(t, 1, 0.2f)).AppendInterval(1.3f)
//       .Append(Tween::Scale(t, 0, 1)).AppendCallback(fn);
//
// A tween added to a sequence is driven by it from then on (its own handle still reads it).
#include "platform/tween/Tween.h"

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;
    static Sequence Create();

    // After everything so far.
    Sequence& Append(const Tween& t);
    // At the start of the last appended or inserted item.
    Sequence& Join(const Tween& t);
    Sequence& Insert(float at, const Tween& t);
    // Before everything so far (which moves later by its length).
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    Sequence& Append(const Sequence& s);

private:
    Sequence& Place(TweenCore* t, float at);
    void Shift(float by);
};
