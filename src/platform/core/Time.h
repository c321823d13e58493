#pragma once
// Frame time, read by every component. World::Frame advances it.
#include <cstdint>

struct Time {
    static inline float deltaTime = 0;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline double time = 0;              // scaled seconds since the app run began
    static inline double unscaledTime = 0;
    static inline double realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    static inline int64_t frameCount = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline bool inFixedStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = realtimeSinceStartup = 0;
        timeScale = 1;
        frameCount = 0;
        inFixedStep = false;
    }
};
