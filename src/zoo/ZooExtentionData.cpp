/*
 * Looks up a habitat's capacity by level, for example 8 rabbits or 4 of another species at level
 * 1.
 */
#include "zoo/ZooExtentionData.h"

int ZooExtentionData::ReturnMaxanimalForThisHabitatLevel(int level) const {
    static constexpr int kRabbits[] = {2, 8, 18};
    static constexpr int kOthers[] = {1, 4, 9};
    if (level < 0 || level > 2) return 1000;
    return animalType == AnimalType::Rabbit ? kRabbits[level] : kOthers[level];
}
