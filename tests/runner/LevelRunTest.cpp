// The character on a level the level builder made from the game's own patterns.
#include "content/Content.h"
#include "runner/GridFixture.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"

namespace {

class LevelRunTest : public GridFixture {};

TEST_F(LevelRunTest, SweepingTheLanesCarriesTheCharacterOverTheBridgesToTheFinalZoneOfTheFirstLevel) {
    bool complete = false;
    content::RegisterScenes();
    LevelBuilder::OnLevelBuilderComplete.Add([&] { complete = true; });
    LevelLinks::Get().currentLevel = [] { return 1; };
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(RunUntil([&] { return complete; }, 600));
    LevelBuilder* builder = FindObjectOfType<LevelBuilder>();
    MakePlayer(builder->GetPlayerStartPosition());
    player->levelBuilder = builder;
    RunFrames(24);
    player->OnProgressBarreOk();
    const float startZ = pos().z;
    // Each piece: its lanes swept end to end and up through the gaps, then north onto the bridge.
    const std::string swipes = "NEWNENWNEWENWNENEWENWNENENWWNEEN";
    std::vector<std::string> stops;
    for (size_t i = 0; i < swipes.size() && !player->isEndSequence; ++i) {
        switch (swipes[i]) {
            case 'N': player->GoNorth(); break;
            case 'S': player->GoSouth(); break;
            case 'W': player->GoWest(); break;
            default: player->GoEast(); break;
        }
        RunUntilStill(600);
        stops.push_back(text::Concat(swipes[i], " ", TypeTileName(player->nextTileType), "@", pos().x, ",", pos().y, ",",
                                     pos().z, " c", player->count()));
    }
    std::string trace;
    for (const std::string& s : stops) trace += s + "\n";
    // Pucks taken, three curved bridges paid and ridden, and the final zone reached.
    EXPECT_TRUE(player->atTheEnd) << trace;
    EXPECT_GT(pos().z, startZ + 40) << trace;
    EXPECT_GT(collected, 0) << trace;
    EXPECT_FALSE(log.Contains("already moving")) << trace;
}

}  // namespace
