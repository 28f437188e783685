// The developer components that open a mod pack into the gacha view and send a gift notice, each in its
// developer scene on the shipped content.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/test_scenes/gatch_test.hpp"
#include "devtools/test_scenes/send_gift_notification_test.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/services/http/http_manager.hpp"
#include "game/state/app/app.hpp"
#include "mods/mod_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using Gatch::Test::GatchTest;
using HVFramework::Services::Http::HttpManager;
using Player::Mod::Store::StoreModPackData;

// Tests start with the developer scene loaded, its component found and the player's mod manager at
// hand, so they can press the button at once and compare the cards with what the player owns.
class GatchTestTest : public TestSupport::EngineTest {
protected:
    // The shipped types are registered before the scene loads, since the scene names them. The
    // component is then waited for by stepping frames, and one further frame runs before the tests
    // touch it.
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
        ASSERT_TRUE(Engine::SceneManager::LoadScene("DevGatchTest"));
        ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Engine::FindObjectOfType<GatchTest>() != nullptr; }, 10));
        TestSupport::Driver::StepFrames(1);
        tester = Engine::FindObjectOfType<GatchTest>();
        // The application hands out the manager through another type, and Owned() is needed from
        // the concrete one. The cast gives null if a different implementation is installed, which
        // the next line catches.
        mods = dynamic_cast<Player::Mod::ModManager*>(App::ModManager());
        ASSERT_NE(mods, nullptr);
    }

    // Each card is a mod card of count 1 whose mod the player now owns.
    void ExpectOwnedModCards(const Gatch::GatchCardList& cards) const {
        // An empty list passes without a single check, so a caller has to verify the number of
        // cards itself.
        for (const auto& card : cards) {
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->CardType(), Gatch::GatchCardType::Mod);
            EXPECT_EQ(card->Count(), 1);
            Player::Mod::ModItem* mod = Gatch::ModOf(card.get());
            ASSERT_NE(mod, nullptr);
            bool owned = false;
            // Ownership is matched by ModInfo, not by comparing the items themselves, and null
            // entries in the owned list are skipped.
            for (const auto& item : mods->Owned()) owned = owned || (item && item->ModInfo() == mod->ModInfo());
            EXPECT_TRUE(owned);
        }
    }

    // Found again in SetUp for each test; the scene owns the component, and this pointer does not
    // keep it alive.
    GatchTest* tester = nullptr;
    Player::Mod::ModManager* mods = nullptr;
};

TEST_F(GatchTestTest, TheButtonOpensTheShippedPackCountTimesAndShowsACardPerModGiven) {
    ASSERT_NE(tester->_modPack.get(), nullptr);
    ASSERT_NE(tester->_gatchView.get(), nullptr);
    const int32_t perOpening = tester->_modPack->Amount();
    // With a count of 1, a button that ignored the count would pass too. If count were 3 and the
    // pack gave 5 mods, 15 cards would be expected.
    ASSERT_GT(tester->count, 1) << "the scene opens the pack more than once";

    // The handler is called by its name, so renaming it breaks this test as well as anything
    // authored to call it by name.
    tester->gameObject()->SendMessage("OnButtonClick");
    const Gatch::GatchCardList& cards = tester->LastCards();
    EXPECT_EQ(static_cast<int32_t>(cards.size()), tester->count * perOpening);
    ExpectOwnedModCards(cards);
    EXPECT_EQ(tester->_gatchView->Cards(), cards) << "the view reveals exactly those cards";
    EXPECT_EQ(tester->_gatchView->CurrentShowIndex(), 0);
}

// Two openings of the same pack, the first forced to give mods and the second the weapon, show
// that cards from the first are not carried over into the second.
TEST_F(GatchTestTest, AnOpeningThatGaveThePacksWeaponAddsNoCard) {
    auto* pack = Engine::Resources::Load<StoreModPackData>("Store/ModPackWeapon");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->WeaponData(), nullptr);
    // Starting from zero is what lets the later non-zero amount prove that the weapon was granted
    // by this opening.
    ASSERT_EQ(pack->WeaponData()->LongAmount(), 0) << "the player does not own the pack's weapon yet";
    // The scene's own pack is replaced and the count set to 1, so one press is exactly one opening
    // and the drop chance alone decides its outcome.
    tester->_modPack = pack;
    tester->count = 1;

    // Mods first, then the weapon: the weapon's opening leaves the mods of the one before on the pack.
    pack->_percentWeaponDropChance = 0.0f;
    tester->OnButtonClick();
    EXPECT_EQ(static_cast<int32_t>(tester->LastCards().size()), pack->Amount());
    // The chance is a percentage: 0 above rules the weapon out and 100 here makes it certain,
    // which takes the randomness out of the test.
    pack->_percentWeaponDropChance = 100.0f;
    tester->OnButtonClick();
    ASSERT_TRUE(pack->GotWeapon());
    EXPECT_NE(pack->WeaponData()->LongAmount(), 0);
    EXPECT_TRUE(tester->LastCards().empty());
    // The view has to be emptied too; otherwise it would still show the mods of the first press.
    EXPECT_TRUE(tester->_gatchView->Cards().empty());
}

// The notice goes to a local database that records requests, so the tests can compare what was
// sent over HTTP with what the component logged about it.
class SendGiftNotificationTestTest : public TestSupport::HostedDatabaseTest {
protected:
    void SetUp() override {
        HostedDatabaseTest::SetUp();
        TestSupport::RegisterShippedTypes();
        // The scene's HTTP manager is pointed at the stand-in before the notice goes (at the first frame).
        loaded = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene, Engine::LoadSceneMode) {
            // The callback runs on scene loads, and a scene need not bring an HTTP manager, hence
            // the null check. Subscribing in SetUp puts it in place before any test loads the
            // scene.
            if (HttpManager* http = HttpManager::Instance()) http->set_functionsServerURL(database.RootUrl());
        });
    }
    static std::vector<std::string> SentLines() {
        std::vector<std::string> lines;
        for (const Engine::LogEntry& e : TestSupport::LogCapture::Get().entries())
            if (e.message.rfind("SendGiftNotificationTest: sent", 0) == 0) lines.push_back(e.message);
        return lines;
    }
    // Loads the scene once (its HTTP manager stays across loads, so a second copy would be refused)
    // and checks the one notice it sent and the flag it logged.
    void ExpectOneNoticeLogging(const std::string& line) {
        ASSERT_TRUE(Engine::SceneManager::LoadScene("DevSendGiftNotificationTest"));
        // The wait is for the log line and not for the request, because the line states the
        // outcome and so needs the reply.
        ASSERT_TRUE(PlayUntil([&] { return !SentLines().empty(); }));
        // A few more frames give a repeated notice the chance to appear before the lines and
        // requests are counted.
        TestSupport::Driver::StepFrames(5);
        EXPECT_EQ(SentLines(), std::vector<std::string>{line});
        const auto requests = database.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].target, "/SendGiftNotification");
        // The body is compared as text, so the order of its keys and the lack of spaces matter as
        // well as the values.
        EXPECT_EQ(requests[0].body, R"({"userId":"kestrova-test-recipient","from":"Kestrova Tester","giftType":"Request"})");
    }

    // Holds the subscription made in SetUp, whose callback captures this fixture.
    Engine::Connection loaded;
};

TEST_F(SendGiftNotificationTestTest, TheSceneSendsOneRequestNoticeAndLogsItsSuccess) {
    ExpectOneNoticeLogging("SendGiftNotificationTest: sent true");
}

TEST_F(SendGiftNotificationTestTest, ARefusedNoticeIsLoggedAsNotSent) {
    // The answer is set before the scene loads, because the notice leaves on the scene's first
    // frame.
    database.SetGiftAnswer(500, "{}");
    ExpectOneNoticeLogging("SendGiftNotificationTest: sent false");
    // The refusal shows up twice: as false in the component's line and as one analytics event.
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0].eventId, "Http_Error");
}

}  // namespace
