/*
 * Checks that analytics events are written to a file as one JSON object per line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness/AppRun.h"
#include "platform/services/Services.h"

namespace {

using AnalyticsTest = AppRun;

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    Services::analytics().DesignEvent("IAP_New_Bought");
    Services::analytics().AttributionEvent("level_\"5\"", {{"k", "v\n"}});
    std::ifstream f(dataDir() + "/analytics.jsonl");
    std::stringstream ss;
    ss << f.rdbuf();
    // No frame has run, so time is 0. The quotes and the newline are escaped, which keeps an event
    // on one line; values appear only when given.
    EXPECT_EQ(ss.str(),
              "{\"time\":0,\"kind\":\"design\",\"name\":\"IAP_New_Bought\"}\n"
              "{\"time\":0,\"kind\":\"attribution\",\"name\":\"level_\\\"5\\\"\",\"values\":{\"k\":\"v\\n\"}}\n");
}

}  // namespace
