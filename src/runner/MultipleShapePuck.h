#pragma once
// MultipleShapePuck: each new instance in a session shows the next of its shapes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Statics.h"

class MultipleShapePuck : public Component {
public:
    std::vector<Ref<SceneObject>> allShapeToChooseFrom;
    // The session counter of shapes shown (kept with the session data).
    static inline Static<int> testPuckIncrement{0};

    void Start() override;
};
