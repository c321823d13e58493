#include "screens/GameCanvas.h"

#include "flow/Data.h"
#include "flow/MoneyLevelText.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace {
void Show(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void GameCanvas::Start() {
    if (Data::instance && Data::instance->isBonusLevel) {
        Show(progressionprogressionPanel, false);
        Show(scoreText, false);
        Show(bonusLevelText, true);
        Show(moneyLevel, true);
        if (moneyLevel) {
            if (auto* t = moneyLevel->GetComponent<Text>()) t->text.clear();
            // A counter of the level coins shows them at once (0 at the start), so its pill never
            // holds an icon with no number.
            if (auto* coins = moneyLevel->GetComponent<MoneyLevelText>()) coins->Refresh();
        }
    } else {
        Show(bonusLevelText, false);
        Show(moneyLevel, false);
        Show(progressionprogressionPanel, false);
        Show(scoreText, true);
        Show(levelText, true);
    }
    if (desactivateUI) gameObject()->SetActive(false);
}
