/*
 * Exercises two time-limited pieces of game state: a subscription item that expires and is then
 * watched for renewal, and a gate that stays open for a set length of real or played time. Tests
 * write small JSON assets into a memory source, load them through Resources, and move a fake clock
 * to reach each state. The item changes its watch state when CheckSubscriptionEnded is called, so
 * tests set the time first and then call it. Gates read their elapsed time from the current
 * profile in ProfileTimes, which a test must keep alive itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_value.hpp"
#include "game/state/timed/profile_times.hpp"
#include "game/state/timed/temporary_item_data.hpp"
#include "game/state/timed/time_gate.hpp"
#include "game/state/timed/timed_types.hpp"
#include "tests/framework/system_printers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"

using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

namespace {

// Times on one fixed UTC day, so that expiries in a test differ only by hour and minute.
DateTime At(int hour, int minute) { return DateTime(2020, 1, 1, hour, minute, 0, DateTimeKind::Utc); }

// The profile's two times as a test sets them.
struct StandInProfile : IProfileTimes {
    // Plain fields, so a test can change the played time between checks without replacing the
    // profile.
    TimeSpan played;
    DateTime created;
    TimeSpan TotalPlayingTime() const override { return played; }
    DateTime CreationDateTime() const override { return created; }
};

// An authored asset that owns a gate, as the startup banners do.
class GateOwner : public Engine::ScriptableObject {
public:
    TimeGate _gate;
    // Makes the gate readable from the "_gate" member of an asset's fields. The name also appears
    // in the error paths checked below.
    static void Reflect(auto& t) { t.Field("_gate", &GateOwner::_gate); }
};

class TimedItemsTest : public TestSupport::EngineTest {
protected:
    // The base set-up runs first. The types are registered here, before any test loads an asset,
    // because an asset's JSON names its type by text, such as "Tests.GateOwner".
    void SetUp() override {
        EngineTest::SetUp();
        RegisterTimedItemTypes();
        Engine::RegisterType<GateOwner>("Tests.GateOwner");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }
    // Writes the asset's JSON and loads it at once. The name goes in without folder or extension:
    // "Banner" is stored as resources/Banner.json and loaded as "Banner". The fields text is
    // inserted as it stands, so it must already be a complete JSON object.
    template <class T>
    T* Asset(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
        return Engine::Resources::Load<T>(name);
    }
    TemporaryItemData* Subscription() {
        return Asset<TemporaryItemData>("Subscription", "TemporaryItemData", R"({"_uniqueId": "sub"})");
    }
    void SetNow(DateTime now) { clock.clock().SetUtcNowTicks(now.Ticks()); }

    TestSupport::ScopedFakeClock clock;
    // Kept by the fixture because Asset adds files to the source after it has been registered.
    std::shared_ptr<Engine::MemorySource> source;
};

TEST_F(TimedItemsTest, AnItemWithNoExpiryIsExpiredNoSubscriberAndAnswersNoProductId) {
    // A product id is already stored, yet IapId must answer nothing below: the stored id counts
    // only while the item is a subscriber.
    Engine::PlayerPrefs::SetString(TemporaryItemData::subscriptionIdKey, "monthly");
    TemporaryItemData* item = Subscription();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ExpiresAt(), DateTime());
    EXPECT_TRUE(item->IsExpired());
    EXPECT_FALSE(item->IsValid());
    EXPECT_FALSE(item->IsSubsciber());
    EXPECT_EQ(item->IapId(), std::nullopt);
    // A watch begins only when a check finds the item expired after an earlier check found it
    // valid.
    item->CheckSubscriptionEnded();
    EXPECT_FALSE(item->CheckingRenewal()) << "never valid, so nothing to renew";
}

// One item goes through the steps in order, and each row builds on the state left by the row
// before, so rows cannot be moved or removed on their own. In each row the item is a subscriber
// exactly when it is valid or being watched, and the product id is answered only then.
TEST_F(TimedItemsTest, TheSubscriptionMovesBetweenValidExpiredAndTheRenewalWatch) {
    TemporaryItemData* item = Subscription();
    ASSERT_NE(item, nullptr);
    SetNow(At(9, 0));
    // Only the first product id is announced. The later "weekly" is given for 09:00 while the
    // expiry is 10:00, so it is dropped and no log line is expected for it.
    TestSupport::ExpectLog(Engine::LogType::Log, "New IapId:-->monthly");

    struct Step {
        const char* what;
        std::function<void()> act;
        // The last flag is what the latest check found, not the state at this moment. It turns
        // false at 10:01, while the watch that began there goes on.
        bool valid, subscriber, watching, wasValid;
        std::optional<std::string> iapId;
        DateTime expiresAt;
    };
    // The expiry moment itself still counts as valid: at 10:00 the item is valid and at 10:01 it
    // is not. While the watch runs, an earlier expiry changes nothing, a later one followed by a
    // check makes the item valid again, and the same one ends the watch and with it the
    // subscription.
    const Step steps[] = {
        {"bought at 09:00 until 10:00",
         [&] {
             item->SetIapId(At(10, 0), "monthly");
             item->SetExpiresAt(At(10, 0));
             item->CheckSubscriptionEnded();
         },
         true, true, false, true, "monthly", At(10, 0)},
        {"checked at 09:59", [&] { SetNow(At(9, 59)); item->CheckSubscriptionEnded(); }, true, true, false, true,
         "monthly", At(10, 0)},
        {"checked at exactly 10:00", [&] { SetNow(At(10, 0)); item->CheckSubscriptionEnded(); }, true, true, false,
         true, "monthly", At(10, 0)},
        {"checked at 10:01", [&] { SetNow(At(10, 1)); item->CheckSubscriptionEnded(); }, false, true, true, false,
         "monthly", At(10, 0)},
        {"checked again at 10:02", [&] { SetNow(At(10, 2)); item->CheckSubscriptionEnded(); }, false, true, true,
         false, "monthly", At(10, 0)},
        {"an earlier expiry is ignored", [&] { item->SetExpiresAt(At(9, 0)); }, false, true, true, false, "monthly",
         At(10, 0)},
        {"a product id for an earlier expiry is ignored", [&] { item->SetIapId(At(9, 0), "weekly"); }, false, true,
         true, false, "monthly", At(10, 0)},
        {"renewed until 11:00", [&] { item->SetExpiresAt(At(11, 0)); item->CheckSubscriptionEnded(); }, true, true,
         false, true, "monthly", At(11, 0)},
        {"lapsed again at 11:01", [&] { SetNow(At(11, 1)); item->CheckSubscriptionEnded(); }, false, true, true,
         false, "monthly", At(11, 0)},
        {"the same expiry written again ends the watch", [&] { item->SetExpiresAt(At(11, 0)); }, false, false, false,
         false, std::nullopt, At(11, 0)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(item->IsValid(), s.valid);
        // Expired and valid are exact opposites in each state, including the renewal watch.
        EXPECT_EQ(item->IsExpired(), !s.valid);
        EXPECT_EQ(item->IsSubsciber(), s.subscriber);
        EXPECT_EQ(item->CheckingRenewal(), s.watching);
        EXPECT_EQ(item->WasValid(), s.wasValid);
        EXPECT_EQ(item->IapId(), s.iapId);
        EXPECT_EQ(item->ExpiresAt(), s.expiresAt);
    }
}

TEST_F(TimedItemsTest, TheProductIdIsWrittenToThePreferenceFileAtOnce) {
    TemporaryItemData* item = Subscription();
    ASSERT_NE(item, nullptr);
    TestSupport::ExpectLog(Engine::LogType::Log, "New IapId:-->yearly");
    item->SetIapId(At(12, 0), "yearly");
    EXPECT_EQ(item->ExpiresAt(), DateTime()) << "the product id leaves the expiry alone";
    // Opens the file directly rather than asking PlayerPrefs, so a value held only in memory would
    // not pass. The test makes no save call of its own after SetIapId.
    std::ifstream file(Engine::PlayerPrefs::filePath());
    ASSERT_TRUE(file) << Engine::PlayerPrefs::filePath();
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("SubscriptionIapIdKey"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("yearly"), std::string::npos) << text.str();
}

TEST_F(TimedItemsTest, UnloadingReturnsToExpiredWithNoWatchAndResetsTheCount) {
    TemporaryItemData* item = Subscription();
    ASSERT_NE(item, nullptr);
    SetNow(At(9, 0));
    item->SetExpiresAt(At(10, 0));
    item->SetLongAmount(1);
    // This check, made while the item is valid, is needed for the one at 10:01 to start the watch.
    item->CheckSubscriptionEnded();
    SetNow(At(10, 1));
    item->CheckSubscriptionEnded();
    ASSERT_TRUE(item->CheckingRenewal());

    // Called directly to stand for the unload, so the same object can be inspected afterwards.
    item->OnDisable();
    EXPECT_FALSE(item->CheckingRenewal());
    EXPECT_FALSE(item->WasValid());
    EXPECT_EQ(item->ExpiresAt(), DateTime());
    EXPECT_FALSE(item->IsSubsciber());
    EXPECT_EQ(item->LongAmount(), 0);
    // The zero date takes any expiry again.
    item->SetExpiresAt(At(8, 0));
    // 08:00 is before both the old expiry of 10:00 and the current time of 10:01. It is accepted
    // because an expiry is compared with the stored one, not with the clock.
    EXPECT_EQ(item->ExpiresAt(), At(8, 0));
}

TEST_F(TimedItemsTest, TheRecordHoldsTheCountOnlyAndLoadingLeavesTheExpiryAlone) {
    HVFramework::Core::SaveDocument document;
    TemporaryItemData* item = Subscription();
    ASSERT_NE(item, nullptr);
    SetNow(At(9, 0));
    // Gives the item an expiry, so that its absence from the record and from the loaded copy means
    // something.
    item->SetExpiresAt(At(10, 0));
    item->SetLongAmount(1);
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(item->Save(document));
    ASSERT_TRUE(record);
    std::vector<std::string> keys;
    for (auto& [k, v] : *record) keys.push_back(k);
    // The comparison covers the order of the keys as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"LongAmount", "Amount"}));

    TemporaryItemData copy;
    copy.Load(record, document);
    EXPECT_EQ(copy.LongAmount(), 1);
    EXPECT_EQ(copy.ExpiresAt(), DateTime());
    EXPECT_TRUE(copy.IsExpired());

    // An older record with the 32-bit count alone loads it, and the next save writes the whole record.
    auto older = std::make_shared<HVFramework::Core::SaveObject>();
    older->Set("Amount", HVFramework::Core::SaveValue::From(1));
    TemporaryItemData fromOlder;
    fromOlder.Load(older, document);
    EXPECT_EQ(fromOlder.LongAmount(), 1);
    auto rewritten = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(fromOlder.Save(document));
    ASSERT_TRUE(rewritten);
    // Two entries again: the save writes LongAmount beside the Amount that was the only entry
    // loaded.
    EXPECT_EQ(rewritten->Count(), 2u);
    EXPECT_EQ(HVFramework::Core::SaveValue::AsString(rewritten->Get("LongAmount")), "1");
}

// The comparison is strict: the gate is open while the passed time is less than its length, so it
// closes at exactly 3 days. The rows give real and played time different values, so reading the
// wrong one shows up: with 30 days since creation and 2 days of play, the play-time gate is still
// open.
TEST_F(TimedItemsTest, AGateIsOpenUnderItsLengthInRealOrPlayTime) {
    const DateTime created = At(0, 0);
    auto profile = std::make_shared<StandInProfile>();
    profile->created = created;
    // The local pointer must outlive the checks, because ProfileTimes does not keep the profile
    // alive.
    ProfileTimes::SetCurrent(profile);
    const TimeGate realTime({3, 0, 0, 0, 0}, false);
    const TimeGate playTime({3, 0, 0, 0, 0}, true);
    EXPECT_EQ(realTime.TimeSpan(), TimeSpan::FromDays(3));

    struct Case {
        const char* what;
        const TimeGate& gate;
        TimeSpan sinceCreation;
        TimeSpan played;
        bool open;
    };
    const TimeSpan threeDays = TimeSpan::FromDays(3);
    // One tick is the smallest step a TimeSpan can hold, which puts the row just inside the limit.
    const TimeSpan tick(1);
    const Case cases[] = {
        {"real: created 2 days ago", realTime, TimeSpan::FromDays(2), TimeSpan::Zero(), true},
        {"real: a tick before 3 days", realTime, threeDays - tick, TimeSpan::Zero(), true},
        {"real: exactly 3 days", realTime, threeDays, TimeSpan::Zero(), false},
        {"real: 4 days, whatever the play time", realTime, TimeSpan::FromDays(4), TimeSpan::Zero(), false},
        {"play: a tick under 3 days of play", playTime, TimeSpan::FromDays(30), threeDays - tick, true},
        {"play: exactly 3 days of play", playTime, TimeSpan::FromDays(1), threeDays, false},
        {"play: 2 days of play", playTime, TimeSpan::FromDays(30), TimeSpan::FromDays(2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNow(created + c.sinceCreation);
        profile->played = c.played;
        EXPECT_EQ(c.gate.PassedTime(), c.gate.UsePlayingTime() ? c.played : c.sinceCreation);
        EXPECT_EQ(c.gate.IsVaild(), c.open);
    }
}

// With nothing to measure from, the passed time is zero rather than an error. A gate with a length
// is then open, since zero is less than one hour, but an empty gate stays closed, since zero is
// not less than zero.
TEST_F(TimedItemsTest, WithNoProfileOrAProfileLetGoThePassedTimeIsZero) {
    const TimeGate gate({0, 1, 0, 0, 0}, false);
    const TimeGate empty;
    EXPECT_EQ(gate.PassedTime(), TimeSpan::Zero());
    EXPECT_TRUE(gate.IsVaild());
    EXPECT_FALSE(empty.IsVaild()) << "an empty window is never open";

    auto profile = std::make_shared<StandInProfile>();
    profile->created = At(0, 0);
    SetNow(At(5, 0));
    ProfileTimes::SetCurrent(profile);
    EXPECT_EQ(gate.PassedTime(), TimeSpan::FromHours(5));
    EXPECT_FALSE(gate.IsVaild());
    // Drops the only owner. Current then answers null and the passed time falls from 5 hours back
    // to zero, though the clock has not moved.
    profile.reset();
    EXPECT_EQ(ProfileTimes::Current(), nullptr);
    EXPECT_EQ(gate.PassedTime(), TimeSpan::Zero());
}

// Reading a gate is all or nothing. When one member is bad, the good ones are dropped too:
// TextFlag has a valid 3 days, yet its gate ends with zero length. The asset itself still loads,
// so one bad gate does not cost the owner.
TEST_F(TimedItemsTest, AnAuthoredGateReadsItsMembersAndABadMemberKeepsTheWholeDefault) {
    auto* owner = Asset<GateOwner>("Banner", "Tests.GateOwner",
                                   R"({"_gate": {"_timeSpan": {"_days": 3, "_hours": 12}, "_usePlayingTime": true}})");
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->_gate.TimeSpan(), TimeSpan(3, 12, 0, 0));
    EXPECT_TRUE(owner->_gate.UsePlayingTime());

    struct Case {
        const char* name;
        const char* fields;
        // The message gives the file, then the path down to the bad member, so an author can find
        // it.
        const char* error;
    };
    const Case cases[] = {
        {"TextHours", R"({"_gate": {"_timeSpan": {"_days": 3, "_hours": "12"}}})",
         R"(resources/TextHours.json: fields._gate: _timeSpan: _hours: "12" is not a whole number within 32 bits)"},
        {"HugeDays", R"({"_gate": {"_timeSpan": {"_days": 1e12}}})",
         R"(resources/HugeDays.json: fields._gate: _timeSpan: _days: 1000000000000.0 is not a whole number)"},
        {"SpanList", R"({"_gate": {"_timeSpan": [3, 0, 0]}})",
         R"(resources/SpanList.json: fields._gate: _timeSpan: expected an object)"},
        {"TextFlag", R"({"_gate": {"_timeSpan": {"_days": 3}, "_usePlayingTime": "yes"}})",
         R"(resources/TextFlag.json: fields._gate: _usePlayingTime: expected true or false)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Announced before the load, because the error is raised while the asset is being read.
        TestSupport::ExpectError(c.error);
        auto* bad = Asset<GateOwner>(c.name, "Tests.GateOwner", c.fields);
        ASSERT_NE(bad, nullptr);
        EXPECT_EQ(bad->_gate.TimeSpan(), TimeSpan::Zero());
        EXPECT_FALSE(bad->_gate.UsePlayingTime());
    }
}

}  // namespace
