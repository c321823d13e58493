// The character on a level the level builder made from the game's own patterns.
#include "content/Content.h"
#include "runner/GridFixture.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"

namespace {

class LevelRunTest : public GridFixture {};

TEST_F(LevelRunTest, NorthSwipesCarryTheCharacterToTheFinalZoneOfTheFirstLevel) {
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
    std::vector<std::string> stops;
    for (int i = 0; i < 12 && !player->isEndSequence; ++i) {
        player->GoNorth();
        RunUntilStill(600);
        stops.push_back(text::Concat(TypeTileName(player->nextTileType), "@", pos().x, ",", pos().y, ",", pos().z,
                                     " c", player->count()));
    }
    std::string trace;
    for (const std::string& s : stops) trace += s + "\n";
    // Pucks taken, holes and bridges passed, and the final zone reached by swiping north alone.
    EXPECT_TRUE(player->atTheEnd) << trace;
    EXPECT_GT(pos().z, startZ + 20) << trace;
    EXPECT_GT(collected, 0) << trace;
    EXPECT_FALSE(log.Contains("already moving")) << trace;
}

}  // namespace
