/*
 * Puts debug lines on screen by copying a line template into a container. A keyed line is
 * remembered and rewritten in place, while a unique line is handed to the world for destruction
 * after its timer. Both get their line from NewLine, which returns null when the template, the
 * container or the copy's Text is absent.
 */
#include "flow/LogUi.h"

#include "platform/core/World.h"
#include "platform/ui/Text.h"

void LogUi::Awake() {
    if (instance && instance.get() != this) {
        // A later instance removes its whole object, so the first one stays the shared one.
        World::Get().Destroy(gameObject());
        return;
    }
    instance = this;
}

Text* LogUi::NewLine(const std::string& text, Color colour) {
    if (!logPrefab || !logContainer) return nullptr;
    SceneObject* line = logPrefab(&logContainer->transform);
    Text* t = line ? line->GetComponent<Text>() : nullptr;
    if (!t) return nullptr;
    t->text = text;
    t->color = colour;
    t->raycastTarget = false;
    return t;
}

void LogUi::UpdateOneLog(const std::string& key, const std::string& text, Color colour) {
    if (!logsOn) return;
    // A key whose stored line is empty fails this test and gets a new line below.
    if (auto it = textLogs.find(key); it != textLogs.end() && it->second) {
        it->second->text = text;
        it->second->color = colour;
        return;
    }
    if (Text* t = NewLine(text, colour)) textLogs[key] = t;
}

void LogUi::UpdateOneUniqueLog(const std::string& text, Color colour, float timer) {
    if (!logsOn) return;
    if (Text* t = NewLine(text, colour)) World::Get().Destroy(t->gameObject(), timer);
}
