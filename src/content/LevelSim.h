#pragma once
// LevelSim: one level of the runner played headless with the real generator and character. Build
// makes a fresh app run holding only the level objects and the character, with the level's number
// and type; Swipe plays one swipe to its end (the character still with input open, the run won, or
// the run lost). Used by the level checker and the autoplay.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Ref.h"
#include "runner/Direction.h"

namespace snapshot_heap {
class Snapshot;
}

class CubeHole;
class CannonTick;
class MovingObject3D;
class Player;
class PuckBonus;
class SceneObject;

enum class LevelKind { Normal, Hard, Bonus, Animal, TimeAttack };

struct LevelSpec {
    // The level a scene's builder made, as the checker builds it.
    static LevelSpec Built(const class LevelBuilder& b);
    LevelKind kind = LevelKind::Normal;
    int number = 1;  // level number, or time-attack level
    // Pattern files: a test level of the start piece and these patterns, in order.
    std::vector<std::string> patterns;
    // The level with its hazards stopped: rolling blocks and cannons off, moving props at rest.
    bool hazardsOff = false;
    // The coin upgrades the character runs with (factors on its slide and bridge speeds, 1: none):
    // a level that moves with time is met otherwise by a faster character.
    float speedUpgrade = 1, agilityUpgrade = 1;
};

class LevelSim {
public:
    enum class Outcome { Still, Won, Lost };

    LevelSim();
    ~LevelSim();
    LevelSim(const LevelSim&) = delete;
    LevelSim& operator=(const LevelSim&) = delete;

    // Builds the level; false when it did not come up (no character, no start).
    bool Build(const LevelSpec& spec);
    // Direction::Zero waits kWaitSeconds (and until the character is still again).
    Outcome Swipe(Direction d);
    static constexpr int kWaitFrames = 30;
    // Plays swipes in order; stops at the first that does not leave the character still.
    Outcome Play(const std::vector<Direction>& swipes);

    // The state a search tells apart: the character's cell and height, the stack and which of the
    // level's pucks are gone.
    std::string Key() const;
    // The character's position and stack, for reading.
    std::string Where() const;
    // How far along the level the character is (its Z).
    float progress() const;
    // Toward the first bridge not paid in full: how many bridges before it are paid, and the pucks
    // put toward it, in its holes and in the stack, up to its price (0 once every bridge is paid).
    int bridgesPaid() const;
    int bridgeBudget() const;
    // The level's pucks taken so far (into the stack, and from it into holes).
    int gathered() const;
    bool perfect() const { return s_->perfect_; }
    int frames() const { return s_->frames_; }
    // Game seconds since the level was ready, and the time-attack timer it set (0: none).
    float playSeconds() const { return static_cast<float>(s_->frames_ - s_->readyFrame_) / 60.0f; }
    float timer() const { return s_->timer_; }
    // The level type the builder chose and the pattern names it laid out.
    std::string Describe() const;
    // The first curved bridge along the level with holes still open, as "Spline40 at z 17: 12/40
    // paid"; empty when every bridge is paid.
    std::string UnpaidBridge() const;

    // The final line as the run left it: the holes filled on it, its multiplier rooms (blocks not
    // counted), the room or block the character stands in (1 = the first; 0 before the line, -1 in
    // the last room) and the multiplier the run was paid at.
    struct FinalLine {
        int holesFilled = 0;
        int holes = 0;  // the holes of the line's rooms and blocks (its stairs are paid in pucks besides)
        int rooms = 0;
        int roomReached = 0;
        float multiplier = 0;
        int score = 0;        // the run's points before the multiplier, a perfect end's turned-in pucks too
        int perfectPucks = 0; // pucks turned into coins one by one at a perfect end
        // The coins the victory screen pays for this run: the multiplied score's tenth, and one coin
        // for each puck a perfect end turned in.
        int Coins() const;
    };
    FinalLine Line() const;

    static const char* KindName(LevelKind k);

    // Where the program's heap can be saved (snapshot_heap::Active(), the level checker's), the
    // level as it stands can be kept and put back exactly, instead of built and played again.
    static bool CanKeep();
    void Keep(snapshot_heap::Snapshot& into) const;
    void PutBack(const snapshot_heap::Snapshot& from);

    // The level holds pieces that move or fire with time, so waiting can change what a swipe does.
    bool timed() const { return s_->timed_; }
    // Something that moves or fires with time is near the character now: a wait may change what
    // the next swipe does.
    bool WaitMatters() const;
    static constexpr float kNear = 8;
    bool hasHazards() const { return s_->hazards_; }
    // The hazards that hit the character since the build, first first, as "rolling block in
    // Pattern_Hard_3 at x 2 z 41, 4.3 s, 12 pucks".
    const std::vector<std::string>& hits() const { return s_->hits_; }

private:
    // What the character announced about the end of its run since the build.
    struct RunEnd {
        bool won = false, lost = false, perfect = false;
    };
    struct Bridge {
        std::string name;
        float z = 0;
        std::vector<Ref<CubeHole>> holes;
        int Paid() const;
    };
    // Everything a build and a play change, held in the heap the game's objects live in, so that a
    // snapshot of that heap keeps it with the level.
    struct Run {
        RunEnd end_;
        Ref<Player> player_;
        Ref<SceneObject> finger_;  // gives the swipes in its Update
        std::vector<Ref<SceneObject>> pucks_;  // the level's pucks, in build order
        std::vector<Bridge> bridges_;  // the curved bridges, in build order
        // What moves with time, for the state key: props, hoppers (rolling blocks and keys), the cannons' clock.
        std::vector<Ref<MovingObject3D>> movers_;
        std::vector<Ref<SceneObject>> hoppers_;
        Ref<CannonTick> tick_;
        std::vector<Ref<PuckBonus>> bonuses_;
        std::vector<std::string> hits_;
        int bumpListener_ = -1;
        int score_ = 0, perfectPoints_ = 0, perfectPucks_ = 0;
        bool timed_ = false;
        bool hazards_ = false;
        std::vector<std::string> patterns_;
        std::string type_;
        bool perfect_ = false;
        int frames_ = 0;
        int readyFrame_ = 0;
        float timer_ = 0;
    };
    std::unique_ptr<Run> s_;
    void Frame();
    void OnBump(int pucks);
    bool Near(const glm::vec3& p) const;
    bool Firing() const;
};
