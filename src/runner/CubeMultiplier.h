#pragma once
// Multiplier gate: multiplies, adds to, subtracts from or divides the stack count.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "runner/MultiplierType.h"
#include "platform/core/Links.h"

class Material;
class MeshRenderer;
class TextMesh;

class CubeMultiplier : public Component {
public:
    MultiplierType multiplierType = MultiplierType::multiply;  // editor
    int32_t number = 0;                                        // editor
    std::vector<Ref<TextMesh>> textMeshProUGUIs;
    std::shared_ptr<Material> mat_Positive, mat_Negative;  // editor
    Ref<MeshRenderer> meshRendererObject;                  // editor

    // Pucks to add (positive) or remove (negative) for a stack count that includes the holder.
    int32_t ReturnNumberOfTileToAddOrSubstract(int32_t numberOfPuck) const;
    // "x", "+", "-" or "/" followed by the number.
    std::string DisplayText() const;
    // Texts and material for the gate's kind and number.
    void RefreshDisplay();
    void Start() override { RefreshDisplay(); }
    bool IsPositive() const { return multiplierType == MultiplierType::multiply || multiplierType == MultiplierType::add; }
    void DeclareLinks(LinkList& l) const override {
        l.Required("textMeshProUGUIs", textMeshProUGUIs);
        l.Required("meshRendererObject", meshRendererObject);
    }
};
