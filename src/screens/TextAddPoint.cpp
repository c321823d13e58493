/*
 * Sets whichever of the two text components the object has, and does nothing without either.
 */
#include "screens/TextAddPoint.h"

#include "platform/core/SceneObject.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

void TextAddPoint::SetText(const std::string& text) {
    if (auto* t = GetComponent<Text>()) t->text = text;
    if (auto* m = GetComponent<TextMesh>()) m->text = text;
}
