/*
 * Switches a habitat's decoration by comparing each object's exact name with the wanted one.
 */
#include "zoo/HabitatDecorations.h"

#include "platform/core/SceneObject.h"
#include "zoo/Decoration.h"

void HabitatDecorations::ChooseDecoration(const std::string& _decorationOnThisHabitat) {
    for (const auto& d : allDecorations)
        if (d) d->gameObject()->SetActive(d->nameDecoration == _decorationOnThisHabitat);
}
