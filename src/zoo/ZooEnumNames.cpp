/*
 * Turns the zoo enumerations into text by using the value as an index into a table of names. Each
 * table has to follow the order of its enumeration from 0 up, and IsKnown may accept only values
 * the table covers, because it is the sole guard before the array is read.
 */
#include "zoo/AnimalRarity.h"
#include "zoo/AnimalType.h"
#include "zoo/MapExtensionType.h"

// A value outside its enumeration (read from a damaged file) prints as its number.
std::string ToString(AnimalType t) {
    static const char* const names[] = {"none",  "Alpaca",   "Cow", "Flamingo", "Giraffe", "Goat",  "Gorilla",
                                        "Horse", "Kangaroo", "Pig", "Rabbit",   "Tiger",   "Turtle"};
    return IsKnown(t) ? names[static_cast<int32_t>(t)] : std::to_string(static_cast<int32_t>(t));
}

std::string ToString(AnimalRarity r) {
    static const char* const names[] = {"common", "rare", "epic"};
    return IsKnown(r) ? names[static_cast<int32_t>(r)] : std::to_string(static_cast<int32_t>(r));
}

std::string ToString(MapExtensionType k) {
    static const char* const names[] = {"Bridge", "Habitat", "RVUnlock"};
    return IsKnown(k) ? names[static_cast<int32_t>(k)] : std::to_string(static_cast<int32_t>(k));
}
