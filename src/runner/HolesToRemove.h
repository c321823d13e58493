#pragma once
// HolesToRemove: a piece's holes that can be closed: each removed hole becomes a floor block under
// where it was and a temple wall on it. Early levels close them (see ForLevel), so a piece that is
// a hard climb later on is gentler the first times it is met.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

class Material;

class HolesToRemove : public Component {
public:
    int numberOfHolesToRemove = -1;  // below 0: as ForLevel gives it, at the first frame
    std::vector<Ref<SceneObject>> holesToRemove;
    Template groundBlock;
    Template wallBlock;
    std::shared_ptr<Material> mat_TempleWall;

    void Start() override;
    void SetNumOfHolesToRemove(int n) { numberOfHolesToRemove = n; }
    // Closes the first n holes of the list, in order.
    void RemoveHoles(int numberToRemove);
    // How many of `holes` a level closes: all of them up to this level, none after.
    static constexpr int kClosedUntilLevel = 60;
    static int ForLevel(int level, int holes) { return level <= kClosedUntilLevel ? holes : 0; }
};
