#pragma once
// A small runner level from a text grid. The first line is the north edge (highest Z); column c,
// line r is the cell (c, 0, rows - 1 - r). Legend:
//   .  floor (nothing)        #  wall ("Wall")          P  the character's start
//   o  puck                   S  stop tile              ^ v < >  arrows (north, south, west, east)
//   1 2 3 4  corners nordEast, eastSouth, southWest, westNorth (yaws 0, 90, 180, 270)
//   H  hole                   V  void                   T t  a pair of teleport pads
//   M  multiplier gate        B  buy-puck tile          C c  crate, sliding crate
//   E  final-zone entrance    X  perfect hole           W  wall block   K  cannon
//   e  puck eater under floor (the cell also needs a wall to stop on)
#include <map>
#include <string>
#include <vector>

#include "harness/AppRun.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/services/ServiceSim.h"
#include "flow/SoundManager.h"
#include "runner/Player.h"

class LastPositionRecorder;
class SwipeRecorder;

class GridFixture : public AppRun {
protected:
    void SetUp() override;

    // Builds the grid; the character starts at 'P' with `pucks` pucks stacked.
    void Build(const std::vector<std::string>& rows, int pucks = 0);
    // The character and its parts, standing at `start`.
    void MakePlayer(const glm::vec3& start);
    // The object made for the first cell holding `c` (in reading order), or nullptr.
    SceneObject* Cell(char c, int nth = 0) const;
    glm::vec3 At(int x, int z) const { return {static_cast<float>(x), 0.0f, static_cast<float>(z)}; }
    glm::vec3 pos() const;
    // Runs frames until the character has stood with input open for a few frames.
    bool RunUntilStill(int maxFrames = 600);

    SoundManager* sound = nullptr;
    Player* player = nullptr;
    SwipeRecorder* recorder = nullptr;
    LastPositionRecorder* positions = nullptr;
    Animator* stackAnim = nullptr;
    AudioSource* defaultSource = nullptr;
    AudioSource* bumpsSource = nullptr;
    int collected = 0;  // OnPuckCollectedDuringGame

private:
    std::map<char, std::vector<SceneObject*>> cells_;
};
