/*
 * Checks how Resources lists a folder and how it answers for things that don't exist. Each test
 * points the shared asset root at a temporary directory, and the fixture points it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness/AppRun.h"
#include "platform/resources/Resources.h"

namespace {

class ResourcesTest : public AppRun {
protected:
    void TearDown() override {
        // The root is static and outlives the test, so without this later tests would look for
        // their assets in a temporary directory.
        Resources::SetRoot(SLIDESTACK_ASSETS_DIR);
        AppRun::TearDown();
    }
};

TEST_F(ResourcesTest, ReadsAFolderInNaturalOrderOfNames) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/set");
    for (const char* n : {"P_10", "P_2", "P_1", "Q", "P_02b"}) std::ofstream(dir.path() + "/set/" + n + ".txt") << n;
    std::ofstream(dir.path() + "/set/skip.csv") << "x";
    Resources::SetRoot(dir.path());
    auto assets = Resources::LoadFolder("set", ".txt");
    std::vector<std::string> names;
    for (const auto& a : assets) names.push_back(a.name);
    // Digits compare as numbers: 2 comes before 10, where plain text order would put "P_10" before
    // "P_2". "P_02b" also counts as 2 and follows "P_2" because of its suffix. The .csv file is
    // filtered out.
    EXPECT_EQ(names, (std::vector<std::string>{"P_1", "P_2", "P_02b", "P_10", "Q"}));
    EXPECT_EQ(assets[3].text, "P_10");
}

TEST_F(ResourcesTest, MissingFolderOrFileOrTemplateIsReportedNotFatal) {
    TempDir dir;
    Resources::SetRoot(dir.path());
    EXPECT_TRUE(Resources::LoadFolder("nothing").empty());
    EXPECT_FALSE(Resources::LoadText("nothing/file.txt").has_value());
    EXPECT_FALSE(Resources::Load("NoSuchTemplate"));
    EXPECT_TRUE(log.Contains("no template named \"NoSuchTemplate\""));
}

}  // namespace
