/*
 * Ties a gate's effect to its look: the change in count comes from GateArithmetic, while the label
 * and material are derived from the same kind and number.
 */
#include "runner/CubeMultiplier.h"

#include "platform/core/Text.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "runner/GateArithmetic.h"

int32_t CubeMultiplier::ReturnNumberOfTileToAddOrSubstract(int32_t numberOfPuck) const {
    return GateArithmetic::PucksToAddOrSubstract(multiplierType, number, numberOfPuck);
}

void CubeMultiplier::RefreshDisplay() {
    for (Ref<TextMesh>& t : textMeshProUGUIs) {
        if (meshRendererObject) {
            // The kind alone decides the material; the number plays no part, so "x0" still looks
            // positive.
            auto mat = IsPositive() ? mat_Positive : mat_Negative;
            if (mat) meshRendererObject->SetSharedMaterial(mat);
        }
        if (t) t->text = DisplayText();
    }
}

std::string CubeMultiplier::DisplayText() const {
    const char* sign = "";
    switch (multiplierType) {
        case MultiplierType::multiply: sign = "x"; break;
        case MultiplierType::add: sign = "+"; break;
        case MultiplierType::substract: sign = "-"; break;
        case MultiplierType::divide: sign = "/"; break;
    }
    // An add gate with number 5 reads "+5".
    return text::Concat(sign, number);
}
