/*
 * Drives the hub's banner control directly, without its popup, and checks which banner kind it
 * offers, when it offers one, and what it saves and logs. The starter pack comes first while its
 * gate is open and it has not been used up; after that a daily cycle of kinds takes over. Showing
 * a cycle banner moves the cycle on and sets the next allowed date, while declines are counted per
 * kind and version until the kind drops out. Tests of the cycle first leave the first session,
 * reach the first banner level and move the clock past the starter pack's gate. Progress, the
 * clock and the control's own counters are shared state, so the order of calls within a test
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "store/banners/startup_banner_analytics.hpp"
#include "tests/store/banners/banners_fixture.hpp"

namespace BannerTests {
namespace {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using Store::Offer::StartupBanner::StartupBannerAnalytics;

// The document is needed just for the call; the returned pointer keeps the record alive after it
// is gone.
HVFramework::Core::SaveValuePtr Record(StartupBannerControl& control) {
    SaveDocument document;
    return control.Save(document);
}
void Load(StartupBannerControl& control, const HVFramework::Core::SaveValuePtr& record) {
    SaveDocument document;
    control.Load(record, document);
}
// Keys come in the object's own iteration order, which lets a test compare the order in which tags
// were written. A null record or one that is not an object gives an empty list.
std::vector<std::string> Keys(const HVFramework::Core::SaveValuePtr& record) {
    std::vector<std::string> keys;
    if (auto object = std::dynamic_pointer_cast<SaveObject>(record))
        for (const auto& [key, value] : *object) keys.push_back(key);
    return keys;
}
// Reads through the versioned counts, which fall back to the old unversioned count while a kind
// has no decline under its version.
int32_t Declines(const StartupBannerControl& control, StartupBannerType type) { return control.DeclineCountsVersion().Get(type); }

TEST_F(BannerTest, NoBannerInTheFirstSessionBelowTheFirstBannerLevelOrWhileTheMapHasANoticeOfItsOwn) {
    CompleteNormal(4);
    EXPECT_TRUE(App::IsFirstSession());
    EXPECT_FALSE(control->CanShowBanner()) << "never in the first session, even with the starter pack's gate open";
    ASSERT_NO_FATAL_FAILURE(LeaveFirstSession());

    // One row of player state and the expected answer: `top` is the number of completed normal
    // levels, and `why` is printed when the row fails.
    struct Case {
        int top;
        bool weapon, firstSpecialDone, shown;
        const char* why;
    };
    const Case cases[] = {
        {3, false, false, false, "below the first banner level"},
        {4, true, false, true, "the map's notices start above 4"},
        {5, true, false, false, "the special-operations notice is due"},
        {5, true, true, true, "the first special mission is done"},
        {10, false, false, true, "without a weapon the first special mission is shut"},
        {21, false, false, false, "above 20 the first special mission opens whatever the weapon"},
    };
    for (const Case& c : cases) {
        // Every row sets all three parts of the state again, so nothing carries over from the row
        // before. A null weapon clears the selection.
        CompleteNormal(c.top);
        App::User()->SetSelectedWeapon(c.weapon ? AnyWeapon() : nullptr);
        FirstSpecial()->SetIsCompleted(c.firstSpecialDone);
        // A hidden banner has two possible causes, and this tells them apart. At top 3 the level
        // itself is too low, so no map notice is expected; at top 5 with a weapon and the special
        // mission open, the notice is the cause.
        EXPECT_EQ(control->HasPendingMapPopups(), c.top > 4 && !c.shown) << c.why;
        EXPECT_EQ(control->CanShowBanner(), c.shown) << c.why;
    }
}

TEST_F(BannerTest, TheStarterPackShowsAtEverySessionStartWhileItsGateIsOpenAndLeavesTheCycleAlone) {
    LeaveFirstSession();
    CompleteNormal(4);
    ASSERT_EQ(control->BannerType(), StartupBannerType::StartPack);
    EXPECT_TRUE(control->StarterPackBannerToShow());
    ASSERT_NE(control->StarterPackData(), nullptr);
    EXPECT_EQ(control->StarterPackItems().size(), control->StarterPackData()->Items().size());

    // The clock does not move between the passes, so the second show falls on the same day as the
    // first. The two passes leave two declines on the count, one short of the limit.
    for (int day = 0; day < 2; ++day) {
        EXPECT_TRUE(control->CanShowBanner());
        control->BannerShown(StartupBannerType::StartPack, {});
        EXPECT_TRUE(control->CanShowBanner()) << "no daily limit for the starter pack";
        EXPECT_EQ(control->BannerShowIndex(), 0);
        // Zero ticks means that no next date has been set; a starter pack show must not set one,
        // or it would hold back the daily cycle.
        EXPECT_EQ(control->NextBannerDate().Ticks(), 0);
        control->DeclineBanner(StartupBannerType::StartPack, {});
    }
    control->BannerShown(StartupBannerType::StartPack, {});
    control->DeclineBanner(StartupBannerType::StartPack, {});
    EXPECT_EQ(control->BannerType(), StartupBannerType::Currency) << "three declines use the starter pack up";
    // The cycle starts from its first position, since neither the shows nor the declines of the
    // starter pack moved it.
    EXPECT_EQ(control->BannerShowIndex(), 0);
}

TEST_F(BannerTest, TheStarterPacksGateClosesThreeDaysAfterTheProfileWasMade) {
    LeaveFirstSession();
    CompleteNormal(4);
    // The two advances add up to exactly three days. The gate is still open one minute before that
    // and already closed at the boundary itself.
    Advance(TimeSpan::FromDays(3) - TimeSpan::FromMinutes(1));
    EXPECT_EQ(control->BannerType(), StartupBannerType::StartPack);
    Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(control->BannerType(), StartupBannerType::Currency);
    EXPECT_FALSE(control->StarterPackBannerToShow());
}

TEST_F(BannerTest, ACycleBannerShownAtOneMinuteToMidnightUtcAllowsTheNextFromMidnight) {
    ReadyForTheCycle();
    // Replaces the noon set by the helper above, keeping the same day.
    PastTheGateAt(23, 59);
    ASSERT_TRUE(control->CanShowBanner());
    ASSERT_EQ(control->BannerType(), StartupBannerType::Currency);
    const DateTime shownAt = Now();
    control->BannerShown(StartupBannerType::Currency, {});
    // The next date is the start of the following UTC day and not 24 hours after the show, so here
    // the wait is a single minute.
    EXPECT_EQ(control->NextBannerDate(), DateTime::SpecifyKind(shownAt.Date().AddDays(1), DateTimeKind::Utc));
    EXPECT_EQ(control->NextBannerDate().Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(control->CanShowBanner());
    // 23:59:00 plus 59 seconds is 23:59:59, still too early; one more second reaches midnight,
    // when the next kind in the order is due.
    Advance(TimeSpan::FromSeconds(59));
    EXPECT_FALSE(control->CanShowBanner());
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(control->CanShowBanner());
    EXPECT_EQ(control->BannerType(), StartupBannerType::Weapon);
}

TEST_F(BannerTest, FromEventTheCyclePassesTheKindsWithoutViewsToCurrencyAndTheDailyKindsAlternate) {
    ReadyForTheCycle();
    auto record = std::make_shared<SaveObject>();
    record->Set("ShowCount", 2);  // Event in the default order
    Load(*control, record);
    // Reading the kind also moves the position past kinds that cannot be shown, so this call has
    // to come before the index check. From 2 it passes 2, 3, 4 and 5 and stops at 6, which is
    // Currency again in an order of six.
    EXPECT_EQ(control->BannerType(), StartupBannerType::Currency);
    EXPECT_EQ(control->BannerShowIndex(), 6) << "Event, Region, ZevadEre and BlastFromThePast passed";

    std::vector<StartupBannerType> days;
    for (int day = 0; day < 4; ++day) {
        ASSERT_TRUE(control->CanShowBanner());
        // The kind is noted before the show is reported, because BannerShown moves the cycle on.
        // The positions used are 6, 7, 12 and 13.
        days.push_back(control->BannerType());
        control->BannerShown(days.back(), {});
        Advance(TimeSpan::FromDays(1));
    }
    EXPECT_EQ(days, (std::vector{StartupBannerType::Currency, StartupBannerType::Weapon, StartupBannerType::Currency,
                                 StartupBannerType::Weapon}));
}

TEST_F(BannerTest, ThreeCurrencyDeclinesLeaveOnlyWeaponAndWithWeaponUsedUpNothingIsLeft) {
    ReadyForTheCycle();
    // Declines count without a show before them, so Currency is used up here before the cycle has
    // shown anything.
    for (int i = 0; i < 3; ++i) control->DeclineBanner(StartupBannerType::Currency, {});
    for (int day = 0; day < 2; ++day) {
        ASSERT_TRUE(control->CanShowBanner());
        EXPECT_EQ(control->BannerType(), StartupBannerType::Weapon);
        control->BannerShown(StartupBannerType::Weapon, {});
        Advance(TimeSpan::FromDays(1));
    }
    for (int i = 0; i < 3; ++i) control->DeclineBanner(StartupBannerType::Weapon, {});
    EXPECT_FALSE(control->HasBannerLeft());
    EXPECT_FALSE(control->CanShowBanner());
    // The index is read before the kind because BannerType() moves it. With both kinds used up the
    // search goes through all six positions and ends where it began, so the kind is the same
    // although the index is six higher. A kind is returned even then, so HasBannerLeft() is what
    // tells whether it may be shown.
    const int32_t index = control->BannerShowIndex();
    const StartupBannerType kind = control->BannerType();
    EXPECT_EQ(control->BannerShowIndex(), index + 6) << "with nothing usable the position goes one full cycle on";
    EXPECT_EQ(control->BannerType(), kind);
}

TEST_F(BannerTest, TheRemoteSectionReplacesTheDefaultsAndAnEmptyCycleLeavesOnlyTheStarterPack) {
    LeaveFirstSession();
    CompleteNormal(2);
    // Two completed levels are below the default minimum, so the banner allowed below proves that
    // the section's minimum of 2 is in force.
    UseSection("StartupBanner", {{"BannerOrder", nlohmann::json::array()}, {"MinLevelToShow", 2}});
    EXPECT_TRUE(control->CanShowBanner()) << "the starter pack needs no cycle";
    EXPECT_EQ(control->BannerType(), StartupBannerType::StartPack);
    // With the starter pack's gate closed and no kinds in the order, there is nothing left to
    // offer.
    PastTheGateAt(12, 0);
    EXPECT_FALSE(control->HasBannerLeft());
    EXPECT_FALSE(control->CanShowBanner());
}

TEST_F(BannerTest, TheAnalyticsCarryTheKindAndTheRunningShowNumber) {
    ReadyForTheCycle();
    // The number is kept in the preferences, so the test compares against the value found here
    // rather than assuming a start.
    const int seq = StartupBannerAnalytics::BannerSeq();
    control->BannerShown(StartupBannerType::Currency, {{"Item_Id", "kestrova.hard.small"}, {"Product", "replaced"}});
    control->AcceptBanner(StartupBannerType::Currency, {{"Item_Id", "kestrova.hard.small"}});
    // Both declines follow an accept of the same showing, so neither logs an event. The next show
    // opens a new showing, and its decline does log a cancel.
    control->DeclineBanner(StartupBannerType::Currency, {});
    control->DeclineBanner(StartupBannerType::Currency, {});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"PopupPromo_Show", "PopupPromo_Accept"}))
        << "a decline after the accept of one showing logs no cancel event";
    EXPECT_EQ(Declines(*control, StartupBannerType::Currency), 2) << "but each decline counts";

    control->BannerShown(StartupBannerType::Weapon, {});
    control->DeclineBanner(StartupBannerType::Weapon, {{"Weapon", "Storm"}});
    const auto& events = analytics->Events();
    // Holds pointers into the recorded events, which stay valid because nothing more is logged in
    // this test.
    std::vector<const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event*> promo;
    for (const auto& e : events)
        if (e.eventId.rfind("PopupPromo_", 0) == 0) promo.push_back(&e);
    ASSERT_EQ(promo.size(), 4u);
    EXPECT_FALSE(promo[0]->oneTime);
    EXPECT_EQ(promo[0]->parameters.at("Product"), "replaced") << "the banner's parameters are copied over";
    EXPECT_EQ(promo[0]->parameters.at("seq"), seq + 1);
    EXPECT_EQ(promo[0]->parameters.at("Item_Id"), "kestrova.hard.small");
    // The key is "product" in accept and cancel events but "Product" in show events, and lookups
    // by key are case-sensitive. Accept and cancel repeat the number of the show they belong to.
    EXPECT_EQ(promo[1]->parameters.at("product"), "Currency");
    EXPECT_EQ(promo[1]->parameters.at("seq"), seq + 1);
    EXPECT_EQ(promo[2]->eventId, "PopupPromo_Show");
    EXPECT_EQ(promo[2]->parameters.at("Product"), "Weapon");
    EXPECT_EQ(promo[2]->parameters.at("seq"), seq + 2);
    EXPECT_EQ(promo[3]->eventId, "PopupPromo_Cancel");
    EXPECT_EQ(promo[3]->parameters.at("product"), "Weapon");
    EXPECT_EQ(promo[3]->parameters.at("seq"), seq + 2);
    EXPECT_EQ(promo[3]->parameters.at("Weapon"), "Storm");
}

TEST_F(BannerTest, TheShowNumberLivesInThePreferencesAndSurvivesANewGame) {
    ReadyForTheCycle();
    const int seq = StartupBannerAnalytics::BannerSeq();
    control->BannerShown(StartupBannerType::Currency, {});
    control->BannerShown(StartupBannerType::Weapon, {});
    EXPECT_EQ(StartupBannerAnalytics::BannerSeq(), seq + 2);
    for (const std::string& key : Keys(Record(*control))) EXPECT_NE(key, "BannerSeq");
    // A new game: the saved games go, the preferences stay.
    App::SaveGame();
    Engine::Reset();
    // Everything in the data folder goes except the preferences file, which holds the show number.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        if (entry.path().filename() != Engine::PlayerPrefs::kFileName) std::filesystem::remove_all(entry.path());
    // Starts again on the same folder, so the kept preferences are found. The fixture's control
    // pointer belongs to the engine before the reset and is not used from here on.
    InitializeEngineOn(dataDir());
    TestSupport::RegisterShippedTypes();
    ASSERT_NE(App::Instance(), nullptr);
    EXPECT_TRUE(App::IsFirstSession()) << "a new game";
    EXPECT_EQ(StartupBannerAnalytics::BannerSeq(), seq + 2);
}

TEST_F(BannerTest, AnUnversionedCountIsReadUntilTheKindsFirstDeclineUnderItsVersion) {
    ReadyForTheCycle();
    auto record = std::make_shared<SaveObject>();
    auto counts = std::make_shared<SaveArray>();
    // The old format is an array indexed by kind, with Currency at 0; this gives it two declines
    // and the other seven kinds none.
    for (int kind = 0; kind < 8; ++kind) counts->Add(kind == 0 ? 2 : 0);
    record->Set("DeclineCounts", counts);
    Load(*control, record);
    EXPECT_EQ(Declines(*control, StartupBannerType::Currency), 2);
    control->DeclineBanner(StartupBannerType::Currency, {});
    // The first versioned decline starts from zero, so the answer drops from 2 to 1 instead of
    // rising to 3.
    EXPECT_EQ(Declines(*control, StartupBannerType::Currency), 1);
    EXPECT_EQ(control->DeclineCountsVersion().Values().at(StartupBannerType::Currency).at(1), 1)
        << "stored under the authored version 1";
    EXPECT_EQ(control->DeclineCounts().at(StartupBannerType::Currency), 2) << "the old count stays as it was";
}

TEST_F(BannerTest, TheRecordWritesItsTagsInOrderAndLoadsThemBack) {
    EXPECT_EQ(Keys(Record(*control)), (std::vector<std::string>{"ShowCount", "DeclineCountsVersion", "DeclineCounts"}))
        << "no date before the first show";
    ReadyForTheCycle();
    control->BannerShown(StartupBannerType::Currency, {});
    control->DeclineBanner(StartupBannerType::Currency, {});
    // Consuming a kind also creates an entry for it under its version, which is why Weapon is in
    // the saved keys below without having been declined.
    control->ConsumeBanner(StartupBannerType::Weapon);
    const auto saved = Record(*control);
    EXPECT_EQ(Keys(saved), (std::vector<std::string>{"ShowCount", "NextBannerDate", "DeclineCountsVersion", "DeclineCounts"}));
    auto object = std::dynamic_pointer_cast<SaveObject>(saved);
    auto versioned = std::dynamic_pointer_cast<SaveObject>(object->Get("DeclineCountsVersion"));
    ASSERT_NE(versioned, nullptr);
    EXPECT_EQ(Keys(versioned), (std::vector<std::string>{"Currency", "Weapon"}));
    // Versioned counts are nested objects, kind name first and then the version as a string key,
    // so one Currency decline under version 1 is read at "Currency" and then "1".
    EXPECT_EQ(SaveValue::AsInt(std::dynamic_pointer_cast<SaveObject>(versioned->Get("Currency"))->Get("1")), 1);
    auto counts = std::dynamic_pointer_cast<SaveArray>(object->Get("DeclineCounts"));
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->Count(), 8);

    Engine::GameObject* other = Engine::GameObject::Create("OtherBanners");
    // A second control with no history of its own, so the values matching below can only have come
    // from the record.
    auto* loaded = other->AddComponent<StartupBannerControl>();
    Load(*loaded, saved);
    EXPECT_EQ(loaded->BannerShowIndex(), control->BannerShowIndex());
    EXPECT_EQ(loaded->NextBannerDate(), control->NextBannerDate());
    EXPECT_EQ(loaded->DeclineCountsVersion().Values(), control->DeclineCountsVersion().Values());

    // Values of the wrong shape change nothing.
    Load(*loaded, SaveValue::From(3));
    auto bad = std::make_shared<SaveObject>();
    bad->Set("DeclineCountsVersion", 7);
    Load(*loaded, bad);
    EXPECT_EQ(loaded->BannerShowIndex(), control->BannerShowIndex());
    EXPECT_EQ(loaded->DeclineCountsVersion().Values(), control->DeclineCountsVersion().Values());
}

TEST_F(BannerTest, AtCreationTheRegionVersionFollowsTheLastRegionAndTheAuthoredVersionsStay) {
    // A last region numbered 5, for example, gives the Region banner version 6, so a new last
    // region gives that banner a new version and with it a fresh decline count.
    const int32_t expected = App::User()->Regions().LastRegion()->Number() + 1;
    int regionEntries = 0;
    for (const auto& entry : control->BannerVersion()) {
        if (entry.Type != StartupBannerType::Region) continue;
        ++regionEntries;
        EXPECT_EQ(entry.Version, expected);
    }
    // Without this count the loop would also pass if there were no Region entry at all.
    EXPECT_EQ(regionEntries, 1);
    EXPECT_EQ(control->BannerVersion().front().Type, StartupBannerType::Currency);
    EXPECT_EQ(control->BannerVersion().size(), 4u);
}

}  // namespace
}  // namespace BannerTests
