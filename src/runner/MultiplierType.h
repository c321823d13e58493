/*
 * Numbers four arithmetic operations explicitly, so reordering them changes no value.
 */
#pragma once

enum class MultiplierType : int { multiply = 0, add = 1, substract = 2, divide = 3 };
