#pragma once
// On-screen debug lines: one kept line per key, or a passing line that goes after a few seconds.
// Nothing is shown while `logsOn` is off. The lines never take touches.
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Color.h"
#include "platform/core/World.h"
#include "platform/core/Links.h"

class Text;

class LogUi : public Component {
public:
    static inline Ref<LogUi> instance;
    Template logPrefab;  // a line: an object carrying a Text
    Ref<SceneObject> logContainer;
    std::map<std::string, Ref<Text>> textLogs;
    bool logsOn = false;

    void Awake() override;
    void UpdateOneLog(const std::string& key, const std::string& text, Color colour);
    void UpdateOneUniqueLog(const std::string& text, Color colour, float timer);

private:
    Text* NewLine(const std::string& text, Color colour);
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("logContainer", logContainer);
    }
};
