#pragma once
// Moves the character along a bridge's path, forward or backward by the sign of its speed, and
// announces the arrival at either end.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/path/VertexPath.h"
#include "runner/Direction.h"
#include "platform/core/Links.h"

class PathShape;
class Player;

enum class EndOfPathType : int32_t { entrance = 0, exit = 1, nondetermined = 2 };

class PathFollower : public Component {
public:
    Ref<PathShape> pathToFollow;
    PathEnd endOfPathRule = PathEnd::Loop;
    float speed = 5;
    float distanceTravelled = 0;
    float pathlength = 0;
    bool isArrived = false;
    EndOfPathType endOfPathType = EndOfPathType::entrance;
    Ref<Player> player;

    static inline Event<> OnArrivedExitDoor;
    static inline Event<> OnArrivedEntranceDoor;

    void SetPathLength();
    // Swipe directions that move the ride forward, and those that move it back.
    std::vector<Direction> GetDirectionFromDirectionOnThePath() const;
    std::vector<Direction> GetOppositeDirectionFromDirectionOnThePath() const;
    // Both lists for a path heading h in degrees [0, 360).
    static std::vector<Direction> ForwardDirections(float h);
    static std::vector<Direction> BackwardDirections(float h);
    void StopFollower() { speed = 0; }
    void UpdatePositionManually();
    void SetPositionFromAnOtherObject(SceneObject* object);
    void OnPathChanged();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float Heading() const;
    Ref<PathShape> listenedPath_;
    int listenerId_ = -1;
public:
    void DeclareLinks(LinkList& l) const override {
        l.Required("pathToFollow", pathToFollow);
        l.Required("player", player);
    }
};
