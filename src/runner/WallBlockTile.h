#pragma once
// Wall block of the final line: climbed by paying its price in pucks, which stay on it as a stack
// the character can take back through the block's top.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Links.h"

class WallBlockTile : public Component {
public:
    int sizeInPuckNumber = 0;  // editor: price, and height in steps of 0.2
    float realSize = 0;
    bool isInMiddle = false;  // editor
    Ref<SceneObject> leftStackTop;  // editor
    std::vector<Ref<SceneObject>> pucksLeft;

    int GetNumberOfPuckInLeftStack() const { return static_cast<int>(pucksLeft.size()); }
    void AddOnePuckToTheLeftStack(SceneObject* puck) { pucksLeft.emplace_back(puck); }
    void PutLeftStackOnTop();
    void RemoveLeftStackOnTop();

    void Start() override { realSize = static_cast<float>(sizeInPuckNumber) * 0.2f; }
    void DeclareLinks(LinkList& l) const override {
        l.Optional("leftStackTop", leftStackTop,
                   "the final line's stairs are a one-lane climb never ridden back down, so no block shows a left stack");
        l.Optional("pucksLeft", pucksLeft, "the pucks paid into the block as the run goes");
    }
};
