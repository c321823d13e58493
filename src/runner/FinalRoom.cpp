/*
 * Rounds the multiplier and shares it between label and payout.
 */
#include "runner/FinalRoom.h"

#include <cmath>

#include "platform/core/Text.h"
#include "platform/render/TextMesh.h"

void FinalRoom::UpdateMultiplier(float multiplicator) {
    if (isFinalRoom) return;
    // 1.26 becomes 12.6, then 13, then 1.3.
    multiplier = std::nearbyint(multiplicator * 10.0f) * 0.1f;
    if (hasMultiplierText) multiplierText = text::FixedText(multiplier, 1) + "x";
    if (label) label->text = multiplierText;
    multiplicateurFinalRoom = multiplier;
}
