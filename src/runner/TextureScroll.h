#pragma once
// Scrolls its renderer's texture: a speed drawn at the first frame, then the offset follows time.
#include <memory>

#include "platform/core/Component.h"

class Material;

class TextureScroll : public Component {
public:
    std::shared_ptr<Material> mat;
    float scrollX = 0, scrollY = 0;
    void Start() override;
    void Update() override;
};
