// The Chinese edition: every text the game scene can show has a glyph in the CJK font.
#include <string>
#include <vector>

#include "ads/NoAdsAvailablePopUp.h"
#include "app/render/Fonts.h"
#include "content/Content.h"
#include "content/FeedbackContent.h"
#include "flow/DefeatState.h"
#include "flow/VersionConstants.h"
#include "harness/AppRun.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "screens/LevelCompletedText.h"
#include "screens/ScoreVictoryPanel.h"
#include "screens/ToggleTextContent_CN_WW.h"

namespace {

using ChineseTextTest = AppRun;

TEST_F(ChineseTextTest, EverySceneTextHasAGlyphInTheChineseFont) {
    content::SetChineseEdition(true);
    content::RegisterScenes();
    world().LoadSceneNow(content::kGameScene);
    ASSERT_TRUE(VersionConstants::instance && VersionConstants::instance->chineseVersion);

    // The no-video toast, made only when a video is asked for and none is there, in its own words.
    auto* noVideo = world().FindObjectOfType<NoAdsAvailablePopUp>(true);
    ASSERT_TRUE(noVideo && noVideo->noAdsAvailablePopUp);
    SceneObject* toast = noVideo->noAdsAvailablePopUp(&noVideo->transform());
    ASSERT_NE(toast, nullptr);
    for (Text* t : toast->GetComponentsInChildren<Text>(true)) EXPECT_NE(t->text, "NO VIDEO AVAILABLE");

    std::vector<std::string> texts;
    for (Text* t : world().FindObjectsOfType<Text>(true)) texts.push_back(t->text);
    DefeatState* d = world().FindObjectOfType<DefeatState>(true);
    ASSERT_NE(d, nullptr);
    for (const std::string* s : {&d->reward_fall_Chinese, &d->tryAgain_Chinese, &d->reward_fall_TA_Chinese,
                                 &d->tryAgain_Fall_TA_Chinese, &d->reward_time_TA_Chinese, &d->tryAgain_Time_TA_Chinese})
        texts.push_back(*s);
    // The words the texts take at their first frame or at a refresh.
    for (auto* w : world().FindObjectsOfType<ToggleTextContent_CN_WW>(true)) texts.push_back(w->wordsChinese);
    texts.push_back(LevelCompletedText::Title(true, false, 1234567890, 0));
    texts.push_back(LevelCompletedText::Title(true, true, 0, 1234567890));
    texts.push_back(ScoreVictoryPanel::Line(true, -1234567890));
    for (const std::string& w : content::FeedbackWords(true)) texts.push_back(w);

    Fonts chinese, latin;
    std::string error;
    ASSERT_TRUE(chinese.Open(true, error)) << error;
    ASSERT_TRUE(latin.Open(false, error)) << error;
    for (const std::string& t : texts) EXPECT_EQ(chinese.MissingGlyphs(t), 0) << t;
    EXPECT_GT(latin.MissingGlyphs(d->tryAgain_Chinese), 0);  // the check can fail
}

}  // namespace
