#pragma once
// MultipleShapePuck: each new instance in a session shows the next of its shapes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class MultipleShapePuck : public Component {
public:
    std::vector<Ref<SceneObject>> allShapeToChooseFrom;

    void Start() override;
    void DeclareLinks(LinkList& l) const override {
        l.Required("allShapeToChooseFrom", allShapeToChooseFrom);
    }
};
