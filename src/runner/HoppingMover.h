#pragma once
// HoppingMover: what a rolling block and a runaway key share. Once the character comes within
// `distanceFromPlayerToStartMoving`, it hops `numberOfMove` times to a random neighbour tile
// (ahead, right or left, wherever a floor, puck, arrow or corner lies below; one step back when
// none does), then hops straight ahead up to 20 times, sinking out of the level once no ground is
// left under it. The variant sets the hops, waits and poll period.
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Links.h"

class HoppingMover : public Component {
public:
    // The character's layer; movers' rays skip it.
    static constexpr int kPlayerLayer = 10;
    static constexpr int kForwardHops = 20;

    int ignorePlayerLayer = ~0;
    bool alreadyStartMoving = false;
    Ref<SceneObject> player;  // the object tagged "Player"
    int numberOfMove = 0;
    float distanceFromPlayerToStartMoving = 15;
    float speedBetweenJump = 0.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The neighbour tile the next random hop goes to (drawn among the candidates).
    glm::vec3 NextDestination() const;

protected:
    struct HopStyle {
        float pollPeriod;
        float forwardWait;
    };
    virtual bool MovesAtAll() const = 0;
    virtual HopStyle Style() const = 0;
    virtual void SetUpMoving() {}
    virtual void RandomHop(const glm::vec3& to) = 0;
    virtual void ForwardHop(const glm::vec3& to) = 0;

private:
    void CheckDistance();
    Routine Hopping();
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("player", player);
    }
};
