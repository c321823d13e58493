/*
 * Draws one entry and writes it to whichever text components the object carries, so that both
 * kinds show the same words.
 */
#include "runner/PerfectText.h"

#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"

// With no entries the text keeps what it shows.
void PerfectText::Start() {
    if (differentTextPerfect.empty()) return;
    const std::string& s =
        differentTextPerfect[Random::Range(0, static_cast<int>(differentTextPerfect.size()))];
    if (auto* t = GetComponent<Text>()) t->text = s;
    if (auto* m = GetComponent<TextMesh>()) m->text = s;
}
