#pragma once
// MyExtensions: list shuffling on a generator of its own (not the engine's stream).
#include <random>
#include <utility>
#include <vector>

struct MyExtensions {
    static std::mt19937& rng() {
        static std::mt19937 gen{std::random_device{}()};
        return gen;
    }
    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng());
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
