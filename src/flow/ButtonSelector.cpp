/*
 * Paints the chosen button in three rows green from the AdsManager's test values, on enable and
 * again whenever CheatState raises OnButtonAbPressed.
 */
#include "flow/ButtonSelector.h"

#include "ads/AdsManager.h"
#include "flow/CheatState.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

// The value is an index: 1 turns the second button green and the others white; one outside the row
// leaves them all white.
void Colour(const std::vector<Ref<Button>>& row, int value) {
    for (size_t i = 0; i < row.size(); ++i) {
        if (!row[i]) continue;
        if (auto* image = row[i]->gameObject()->GetComponent<Image>())
            image->color = static_cast<int>(i) == value ? Color(0, 1, 0, 1) : Color::white();
    }
}

}  // namespace

void ButtonSelector::OnEnable() {
    CheatState::OnButtonAbPressed.Add([this] { UpdateUI(); }, this);
    // Presses made while disabled were missed, so the colours are refreshed at once.
    UpdateUI();
}

// Removes by the owner given to Add; otherwise each re-enable would stack another callback.
void ButtonSelector::OnDisable() {
    CheatState::OnButtonAbPressed.RemoveOwner(this);
}

void ButtonSelector::UpdateUI() {
    const AdsManager* ads = AdsManager::instance.get();
    if (!ads) return;
    Colour(ABMiddleLevelAds, ads->ABTestMidLevelInterstitials);
    Colour(ABAutomaticBackGroud, ads->ABTestChangeBackGroundAuto);
    Colour(ABNumberPattern, ads->ABTestNumPlatformsPerLevel);
}
