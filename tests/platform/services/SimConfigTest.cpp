/*
 * Checks how the simulated services get their settings: from configuration text, from a file in
 * the data directory and from options laid over that file. Damaged input costs a warning or is
 * skipped, and the valid entries around it still count. Owned products are followed across a
 * restart on the same directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "harness/AppRun.h"
#include "harness/ServiceDriver.h"
#include "platform/services/Services.h"
#include "platform/system/DataDir.h"

namespace {

TEST(SimConfigTest, ReadsKnownKeysAndSkipsDamagedLinesWithAWarning) {
    // This test has no app fixture, so it captures the log itself, before the text is applied.
    LogCapture log;
    SimConfig c;
    c.ApplyText(
        "# comment\n"
        "ready_delay = 2.5\n"
        "remote.AdsNoTouch = -1   # trailing comment\n"
        "interstitial = false\r\n"
        "purchase = manual\n"
        "owned = a.b, c\n"
        "price.a.b = 1,99 EUR\n"
        "ready_delay = -3\n"           // rejected: stays 2.5
        "remote.X = 99999999999\n"     // out of range
        "ad_seconds = nan\n"
        "platform = amiga\n"
        "just garbage\n"
        "\xff\xfe = \x01\n",
        "test");
    EXPECT_DOUBLE_EQ(c.readyDelay, 2.5);
    EXPECT_EQ(c.remoteInts.at("AdsNoTouch"), -1);
    EXPECT_FALSE(c.remoteInts.contains("X"));
    // The line ends in a carriage return, which must not become part of the value.
    EXPECT_FALSE(c.interstitialFills);
    EXPECT_EQ(c.purchase, PurchaseAnswer::Manual);
    // Owned ids are split at commas and trimmed, whereas the comma in the price below is kept as
    // text.
    EXPECT_EQ(c.owned, (std::vector<std::string>{"a.b", "c"}));
    EXPECT_EQ(c.prices.at("a.b"), "1,99 EUR");
    // A rejected value leaves the setting as it was, here at its default; the same holds for the
    // platform.
    EXPECT_DOUBLE_EQ(c.adSeconds, 1);
    EXPECT_EQ(c.platform, DevicePlatform::Android);
    // One warning for each bad line: the negative delay, the oversized integer, nan, the unknown
    // platform, the line without an equals sign and the unreadable key.
    EXPECT_EQ(log.Count("services: "), 6);
}

using ServiceSimTest = AppRun;

TEST_F(ServiceSimTest, FileThenOptionsSetTheRunAndOwnedProductsOutliveIt) {
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the services are used.
        std::ofstream(dataDir() + "/services.cfg") << "ready_delay = never\nremote.AdsNoTouch = 3\nowned = p1\n";
    }
    Services::SetOptions({"remote.AdsNoTouch=5", "bogus"});
    ServiceDriver d;
    EXPECT_EQ(d.config().readyDelay, SimConfig::kNever);
    // The option's 5 replaces the file's 3, while the delay, which no option mentions, still comes
    // from the file.
    EXPECT_EQ(d.config().remoteInts.at("AdsNoTouch"), 5);
    EXPECT_TRUE(d.sdk().IsProductOwned("p1"));
    EXPECT_TRUE(log.Contains("option ignored 'bogus'"));

    d.sdk().BuyProduct("p2", nullptr);
    RunFrames(1);

    // A new app run on the same data directory still owns both.
    const std::string dir = dataDir();
    // The path was copied beforehand because the data directory is set up again after the reset,
    // and it must be the same one.
    World::Get().Reset();
    DataDir::Init(dir);
    EXPECT_TRUE(Services::sdk().IsProductOwned("p1"));
    EXPECT_TRUE(Services::sdk().IsProductOwned("p2"));
    EXPECT_FALSE(Services::sdk().IsProductOwned("p3"));
}

TEST_F(ServiceSimTest, ADamagedOwnedFileNeverCrashes) {
    {
        std::ofstream f(dataDir() + "/services-owned.txt", std::ios::binary);
        f << "ok.id\n\x01\x02 bad\n" << std::string(300, 'x') << "\n\n";
    }
    EXPECT_TRUE(Services::sdk().IsProductOwned("ok.id"));
    // The line with control bytes, the 300-character line and the empty one are all skipped,
    // leaving a single id.
    EXPECT_EQ(Services::sim().owned.ids().size(), 1u);
}

}  // namespace
