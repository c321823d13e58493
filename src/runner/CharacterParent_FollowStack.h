#pragma once
// The holder of the character model: follows the stack's top each frame and puts in the model of
// the selected skin when the loading cover completes and whenever the skin shop closes.
#include "platform/core/Links.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

struct SharedFlagList;
struct SharedInt;
struct SharedObjectList;

class CharacterParent_FollowStack : public Component {
public:
    bool activatePlayableCharacter = false;  // editor: a fixed model for the playable-ad build
    int playableCharacter = 0;               // editor
    float sizeCharacterMultiplicator = 1;
    Ref<SceneObject> objectToFollow;         // editor
    Ref<SceneObject> character;              // the current model
    Ref<SceneObject> charRotationOffset;     // editor: parent and rotation of the model

    void DeclareLinks(LinkList& l) const override {
        l.Required("objectToFollow", objectToFollow);
        l.Required("character", character);
        l.Required("charRotationOffset", charRotationOffset);
    }
    SharedObjectList* gameObjectsSkin = nullptr;  // editor: skin model templates by name
    SharedInt* selectionnedSkin = nullptr;        // editor
    SharedFlagList* unlockBoolSkinsVariable = nullptr;  // editor; not read here

    void PutFirstCharacter();
    void SetCharacter();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PutModel(int index, float scale);
};
