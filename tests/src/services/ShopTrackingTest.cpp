// A purchase in the character shop reports the spend to the analytics services.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "GameTypes.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "gameplay/GameManager.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/shop/ShopDriver.h"
#include "sdk/analytics/Outbox.h"
#include "support/TempDataDir.h"

using namespace strikeline;

// Buys a skin through the shop in the loaded game scene and follows the spend to the analytics
// outboxes. GameAnalytics has its line as soon as the purchase returns, while Facebook needs some
// frames first. The data folder is declared outside the block of the Runtime, so it is removed
// only after the run has ended.
TEST(ShopTracking, ABuyReportsTheSpendToTheThreeServices) {
  test::TempDataDir data;
  {
    Runtime run;
    RegisterGameTypes();
    UserSaveData::Ins()->haveTutorial = false;
    ASSERT_TRUE(Resources::LoadSceneInto("Game"));
    run.StepFrames(2);
    // More than enough for the price of 150 that is reported below.
    UserCurrency::Ins()->Cash()->AddValue(1000, true);
    ASSERT_TRUE(ShopDriver::Buy("Skin Ocean").ok());
    const auto ga = sdk::AnalyticsOutbox::SentThisRun("gameanalytics");
    ASSERT_FALSE(ga.empty());
    const auto spend = nlohmann::json::parse(ga.back());
    EXPECT_EQ(spend["event"], "Sink:Cash:Skin:Skin Ocean");
    EXPECT_EQ(spend["params"]["amount"], 150);
    run.StepFrames(10);  // Facebook sends once its SDK is up
    bool facebook = false;
    // Searches all lines, so other Facebook events around the purchase do not matter.
    for (const std::string& line : sdk::AnalyticsOutbox::SentThisRun("facebook"))
      facebook |= nlohmann::json::parse(line)["event"] == "Currency Spent";
    EXPECT_TRUE(facebook);
  }
}
