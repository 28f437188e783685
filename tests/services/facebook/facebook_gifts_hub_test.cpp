// The gifts manager as the hub carries it: on the hub's template with the authored fall-backs, and its
// record kept across runs through the hub's save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/facebook/facebook_gifts_manager.hpp"
#include "tests/game/state/app_hub_fixture.hpp"

namespace ServicesTests {
namespace {

using HVFramework::Services::SocialNetworking::RequestType;
using HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager;

FacebookGiftsManager* HubGifts() { return dynamic_cast<FacebookGiftsManager*>(App::FacebookGiftsManager()); }

class GiftsHubTest : public AppHubTests::AppHubTest {};

TEST_F(GiftsHubTest, TheHubCarriesTheGiftsManagerAndSavesItsRecordWhenItAsks) {
    Hub();
    FacebookGiftsManager* gifts = HubGifts();
    ASSERT_NE(gifts, nullptr) << "the real manager, not the stand-in";
    EXPECT_EQ(gifts->DailyGifts(), 5);
    EXPECT_EQ(gifts->DailyRequest(), 5);
    EXPECT_EQ(gifts->ReferralGift(), 5);

    gifts->TakeRequests(nlohmann::json::parse(R"([{"id": "7_me", "data": "\"SentEnergy\"", "from": {"id": "B", "name": "Bee"}}])"));
    ASSERT_EQ(gifts->GiftCount(), 1);
    NextRun();  // the refresh asked for the save; nothing else saved the game

    Hub();
    gifts = HubGifts();
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->GiftCount(), 1);
    EXPECT_EQ(gifts->Gifts()[0].Id, "7_me");
    EXPECT_EQ(gifts->Gifts()[0].requesType, RequestType::SentEnergy);
    EXPECT_EQ(gifts->Gifts()[0].fromName, "Bee");
}

}  // namespace
}  // namespace ServicesTests
