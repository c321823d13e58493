#pragma once
// The keyboard keys the game reads. Debug keys exist only in builds with SLIDESTACK_DEBUG_KEYS.
enum class Key {
    Left,
    Up,
    Right,
    Down,
    R,
#if SLIDESTACK_DEBUG_KEYS
    C,
    X,
    P,
    S,
    Space,
#endif
    Count
};

enum class SwipeDirection { None, Up, Down, Left, Right };
