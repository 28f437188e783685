// The daily login bonus's days, weeks, prizes, notification and record, on the shipped content with a
// fake UTC clock; menus loads are raised directly.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/save/save_value.hpp"
#include "tests/liveops/dailybonus/daily_bonus_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace DailyBonusTests {
namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;
using PrizeType = DailyBonus::PrizeType;

// Adds the two steps most tests here share: reaching a state where today's prize can be collected,
// and collecting at a chosen time. StartStreak uses fatal assertions, which only leave the helper
// itself, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
class DailyBonusDaysTest : public DailyBonusTest {
protected:
    // A player past the first session with the bonus started and today's prize collectable.
    void StartStreak() {
        // Completes the levels at indices 0 to 3, which makes level 4 the top one and so meets the
        // start level.
        ReachLevel(4);
        // CanGetPrize stays false during the session that created the game, so the assertions
        // below need this long pause first.
        LeaveFirstSession();
        App::MenusLoaded().Invoke();
        ASSERT_TRUE(bonus->CanGetPrize());
        ASSERT_EQ(bonus->CurrentDay(), 0);
    }
    // Moves the clock and collects at once. No pause, frame or menus load comes between, so the
    // caller must already have made the prize collectable, through StartStreak, ReturnAt or a
    // loaded record.
    std::optional<DailyBonus::Prize> CollectAt(DateTime now) {
        SetNow(now);
        return bonus->CollectBonus();
    }
};

TEST_F(DailyBonusDaysTest, ANewSaveStartsAtTheStartLevelAtDayZeroCollectableAtOnceButNotInItsFirstSession) {
    int announced = 0;
    Engine::Connection listening = bonus->WillGivePrize.Subscribe([&] { ++announced; });

    // One level short of the start level: the menus load must neither announce a prize nor use up
    // the pending check.
    ReachLevel(3);
    App::MenusLoaded().Invoke();
    EXPECT_EQ(announced, 0) << "below the start level nothing is checked";
    EXPECT_TRUE(bonus->CheckPending()) << "the check waits for the next menus load";

    ReachLevel(4);
    App::MenusLoaded().Invoke();
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(bonus->CheckPending());
    EXPECT_EQ(bonus->CurrentDay(), 0);
    // The fixture's clock stands at 12:00 on 10 March, yet the prize date is that day's midnight
    // and the expiry the midnight after it. Prizes follow UTC calendar days, not 24 hours from the
    // visit.
    EXPECT_EQ(bonus->NextPrizeDate(), Utc(2025, 3, 10));
    EXPECT_EQ(bonus->NextPrizeExpireDate(), Utc(2025, 3, 11));
    EXPECT_TRUE(App::IsFirstSession());
    EXPECT_FALSE(bonus->CanGetPrize()) << "the session that created the game never sees the bonus";

    // Leaving the first session is enough to open the prize, before another menus load. The pause
    // also makes a new check due, which the next load runs and announces.
    LeaveFirstSession();
    EXPECT_TRUE(bonus->CanGetPrize()) << "the next session may collect day 1 at once";
    App::MenusLoaded().Invoke();
    EXPECT_EQ(announced, 2) << "the return from the pause checked again";
    EXPECT_EQ(bonus->CurrentDay(), 0);
}

// The prize of day 0 is collected at 23:59 on 10 March, so the next one belongs to 11 March and
// expires at 00:00 on 12 March. The visits lie on both sides of these two midnights: two minutes
// after the collection are enough for the next prize, while one minute past the expiry resets the
// day to 0.
TEST_F(DailyBonusDaysTest, AfterACollectionAtTheDaysLastMinuteTheNextVisitDecidesByTheUtcCalendarDay) {
    struct Case {
        const char* name;
        DateTime visit;
        bool collectable;
        // The expected zero-based CurrentDay. Collecting day 0 already moves it to 1, hence the 1
        // in the case where nothing can be collected yet.
        int32_t day;
    };
    const Case cases[] = {
        {"later the same day", Utc(2025, 3, 10, 23, 59, 50), false, 1},
        {"the next day at 00:01", Utc(2025, 3, 11, 0, 1), true, 1},
        {"the next day's last minute", Utc(2025, 3, 11, 23, 59), true, 1},
        {"two days later after 00:00: day 0 again", Utc(2025, 3, 12, 0, 1), true, 0},
        {"a week later", Utc(2025, 3, 17, 9), true, 0},
    };
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    ASSERT_TRUE(CollectAt(Utc(2025, 3, 10, 23, 59)).has_value());
    ASSERT_EQ(bonus->NextPrizeDate(), Utc(2025, 3, 11));
    // The state right after the collection is kept as a record and loaded again for each case,
    // because a visit can change the day and the collectable flag. Without this, one case would
    // start from the result of the one before.
    const std::shared_ptr<SaveObject> collected = std::dynamic_pointer_cast<SaveObject>(bonus->Save(document));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bonus->Load(collected, document);
        ReturnAt(c.visit);
        EXPECT_EQ(bonus->CanGetPrize(), c.collectable);
        EXPECT_EQ(bonus->CurrentDay(), c.day);
        EXPECT_EQ(bonus->CurrentWeek(), 0) << "a missed day never changes the week";
    }
}

TEST_F(DailyBonusDaysTest, APrizeMadeCollectableButNotCollectedBeforeItsExpiryIsLostWithTheReset) {
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    // Day index 3 is the fourth day. Week 1 is used so the test can tell a kept week from one
    // reset to 0.
    bonus->Load(Record(3, 1, Utc(2025, 3, 10), true), document);
    ReturnAt(Utc(2025, 3, 10, 20));
    ASSERT_TRUE(bonus->CanGetPrize());
    ASSERT_EQ(bonus->CurrentDay(), 3);
    // One second past the expiry at 00:00 on 11 March. The missed prize is gone, but the visit
    // opens day 0 at once, dated to the visit's own day.
    ReturnAt(Utc(2025, 3, 11, 0, 0, 1));
    EXPECT_EQ(bonus->CurrentDay(), 0) << "day 4's prize was not collected on its day";
    EXPECT_EQ(bonus->CurrentWeek(), 1);
    EXPECT_TRUE(bonus->CanGetPrize());
    EXPECT_EQ(bonus->NextPrizeDate(), Utc(2025, 3, 11));
}

// Plays four weeks of seven daily collections and compares each prize with the authored sequence
// and with the change in the player's balances.
TEST_F(DailyBonusDaysTest, AWeekOfSixCurrencyDaysEndsInAWeaponDayThenTheNextWeekAndTheLastWeekRepeats) {
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    // Three authored weeks of six entries each: day indices 0 to 5 pay currency, index 6 is the
    // weapon day, and a fourth week has no sequence of its own.
    ASSERT_EQ(bonus->_bonuses.size(), 3u);
    ASSERT_EQ(bonus->SequenceLength(), 6);
    WeaponDatas::WeaponData* sidearm = Weapon("WEAPON_SIDEARM");
    ASSERT_NE(sidearm, nullptr);
    // The sidearm must not be owned yet, or the first weapon day would move on to another weapon
    // and the last check of this test would fail.
    ASSERT_EQ(sidearm->Amount(), 0);

    User::Profile* profile = App::User();
    std::vector<int32_t> weeks;
    // The first collection sets the clock back from 12:00 to 08:00, still on 10 March. Later
    // visits are one day apart, so each falls within the one day its prize can be collected.
    DateTime day = Utc(2025, 3, 10, 8);
    for (int week = 0; week < 4; ++week) {
        weeks.push_back(bonus->CurrentWeek());
        const std::vector<DailyBonus::Bonus> sequence = bonus->CurrentBonusSequence().Sequence();
        for (int32_t d = 0; d <= 6; ++d) {
            SCOPED_TRACE("week " + std::to_string(week) + " day " + std::to_string(d));
            ASSERT_TRUE(bonus->CanGetPrize());
            ASSERT_EQ(bonus->CurrentDay(), d);
            // The balances and the weapon to win are read before collecting. The collection pays
            // out and makes the weapon owned, after which CurrentWeaponPrize no longer names it.
            const int64_t soft = profile->SoftCurrency();
            const int32_t hard = profile->HardCurrency();
            WeaponDatas::WeaponData* toWin = bonus->CurrentWeaponPrize();
            std::optional<DailyBonus::Prize> prize = CollectAt(day);
            ASSERT_TRUE(prize.has_value());
            if (d < 6) {
                const DailyBonus::Bonus& entry = sequence[static_cast<size_t>(d)];
                EXPECT_EQ(prize->PrizeType(), entry.PrizeType());
                EXPECT_EQ(prize->PrizeValue(), entry.PrizeValue());
                // An entry may change only its own currency. A soft entry must raise soft currency
                // by its value and leave hard currency at a difference of 0, and the other way
                // round.
                EXPECT_EQ(profile->SoftCurrency() - soft, entry.PrizeType() == PrizeType::Soft ? entry.PrizeValue() : 0);
                EXPECT_EQ(profile->HardCurrency() - hard, entry.PrizeType() == PrizeType::Hard ? entry.PrizeValue() : 0);
            } else {
                ASSERT_NE(toWin, nullptr);
                EXPECT_EQ(prize->PrizeType(), PrizeType::Weapon);
                EXPECT_EQ(prize->WeaponPrize, toWin);
                EXPECT_EQ(toWin->Amount(), 1);
                EXPECT_EQ(profile->SoftCurrency(), soft);
                EXPECT_EQ(profile->HardCurrency(), hard);
            }
            EXPECT_FALSE(bonus->CanGetPrize());
            EXPECT_FALSE(bonus->CollectBonus().has_value()) << "a second collection the same day pays nothing";
            day = day.AddDays(1);
            // The return on the next day makes the next prize collectable for the following pass.
            // After d = 6 it lands on day 0 of the next week, as checked below the loop.
            ReturnAt(day);
        }
        EXPECT_EQ(bonus->CurrentDay(), 0);
    }
    // The week index stops at 2, the last of the three sequences, so the fourth pass plays week 2
    // again.
    EXPECT_EQ(weeks, (std::vector<int32_t>{0, 1, 2, 2}));
    EXPECT_EQ(sidearm->Amount(), 1) << "the first listed weapon not owned was the first week's";
}

TEST_F(DailyBonusDaysTest, WithEveryListedWeaponOwnedTheWeaponDayPaysTheFallback) {
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    OwnEveryWeapon();
    EXPECT_EQ(bonus->CurrentWeaponPrize(), nullptr);
    // Loading a record goes straight to the weapon day of week 0 with its prize open, without six
    // collections before it.
    bonus->Load(Record(6, 0, Utc(2025, 3, 10), true), document);
    const int32_t hard = App::User()->HardCurrency();
    std::optional<DailyBonus::Prize> prize = CollectAt(Utc(2025, 3, 10, 9));
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->PrizeType(), bonus->LastBonus().PrizeType());
    EXPECT_EQ(prize->PrizeValue(), bonus->LastBonus().PrizeValue());
    // The shipped fallback is paid in hard currency. The weapon day still ends the week when no
    // weapon is left to give, so the week moves from 0 to 1.
    EXPECT_EQ(App::User()->HardCurrency() - hard, 25);
    EXPECT_EQ(bonus->CurrentWeek(), 1);
}

TEST_F(DailyBonusDaysTest, ASequenceEntryOfTypeWeaponPaysItsValueAsHardCurrency) {
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    // Changes the entry for day 0 of week 0, the one the next collection pays. The type Weapon has
    // no weapon to hand out here, so the prize is reported as 7 hard currency with a null
    // WeaponPrize.
    bonus->_bonuses[0]._bonusSquence[0] = DailyBonus::Bonus{PrizeType::Weapon, 7};
    const int32_t hard = App::User()->HardCurrency();
    const int64_t soft = App::User()->SoftCurrency();
    std::optional<DailyBonus::Prize> prize = CollectAt(Utc(2025, 3, 10, 9));
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->PrizeType(), PrizeType::Hard);
    EXPECT_EQ(prize->PrizeValue(), 7);
    EXPECT_EQ(prize->WeaponPrize, nullptr);
    EXPECT_EQ(App::User()->HardCurrency() - hard, 7);
    EXPECT_EQ(App::User()->SoftCurrency(), soft);
}

TEST_F(DailyBonusDaysTest, CollectedBonusIsRaisedOncePerPaidPrize) {
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    int collected = 0;
    Engine::Connection listening = bonus->CollectedBonus.Subscribe([&] { ++collected; });
    EXPECT_TRUE(CollectAt(Utc(2025, 3, 10, 9)).has_value());
    // The refused second collection must not raise the event, so the count stays at 1.
    EXPECT_FALSE(bonus->CollectBonus().has_value());
    EXPECT_EQ(collected, 1);
}

TEST_F(DailyBonusDaysTest, TheNotificationIsDueADayAfterNowAndNamesTheWeaponOnTheWeaponDay) {
    // A known text with a {0} placeholder makes the inserted weapon name visible in the expected
    // message.
    Engine::Localization::Set("DailyBonusNotificationWeapon", "win the {0}");
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    WeaponDatas::WeaponData* sidearm = Weapon("WEAPON_SIDEARM");
    ASSERT_NE(sidearm, nullptr);
    struct Case {
        const char* name;
        int32_t day;
        bool ownEverything;
        bool weaponText;
    };
    // The case that owns every weapon comes last because loading a record doesn't take weapons
    // away again; placed earlier, it would turn the weapon text case into the plain one.
    for (const Case& c : {Case{"a currency day", 3, false, false}, Case{"the weapon day", 6, false, true},
                          Case{"the weapon day with every weapon owned", 6, true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.ownEverything) OwnEveryWeapon();
        bonus->Load(Record(c.day, 0, Utc(2025, 3, 10), true), document);
        SetNow(Utc(2025, 3, 10, 15, 30));
        // The notification keeps the time of day: 15:30 gives 15:30 on the next day, not the
        // midnight at which the next prize day starts.
        EXPECT_EQ(bonus->LocalNotificationTime(), Utc(2025, 3, 11, 15, 30));
        EXPECT_EQ(bonus->NotificationTitle(), Engine::Localization::Get("DailyBonusNotificationTitle"));
        if (c.weaponText) {
            // The placeholder takes the localized title, a space and the category text. The
            // sidearm is expected because it is the first listed weapon not owned.
            EXPECT_EQ(bonus->NotificationMessage(), "win the " + Engine::Localization::Get(sidearm->Title()) + " " +
                                                        sidearm->WeaponCategoryText());
            EXPECT_EQ(bonus->NotificationAnalyticsId(), "DailyBonusNotificationWeapon");
        } else {
            EXPECT_EQ(bonus->NotificationMessage(), Engine::Localization::Get("DailyBonusNotification"));
            EXPECT_EQ(bonus->NotificationAnalyticsId(), "DailyBonusNotification");
        }
    }
}

// ---- record ----

TEST_F(DailyBonusDaysTest, TheRecordRoundTripsWritingThePrizeDateOnlyOnceSet) {
    // No menus load has been raised yet, so no check has set a prize date. The flag is written as
    // true even in the first session, where CanGetPrize returns false: the session rule isn't part
    // of the record.
    const auto fresh = std::dynamic_pointer_cast<SaveObject>(bonus->Save(document));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->Has("NextPrizeDay")) << "a date never set is not written";
    EXPECT_TRUE(fresh->Has("CurrentDay"));
    EXPECT_TRUE(fresh->Has("CurrentWeek"));
    EXPECT_TRUE(SaveValue::AsBool(fresh->Get("CanGetPrize")));

    bonus->Load(Record(4, 1, Utc(2025, 3, 11), false), document);
    const auto written = std::dynamic_pointer_cast<SaveObject>(bonus->Save(document));
    EXPECT_EQ(SaveValue::AsInt(written->Get("CurrentDay")), 4);
    EXPECT_EQ(SaveValue::AsInt(written->Get("CurrentWeek")), 1);
    EXPECT_FALSE(SaveValue::AsBool(written->Get("CanGetPrize")));
    EXPECT_EQ(HVFramework::Core::SaveUtils::LoadDateTime(written->Get("NextPrizeDay")), Utc(2025, 3, 11));
    // The record holds no expiry; loading works it out as the prize date plus one day.
    EXPECT_EQ(bonus->NextPrizeExpireDate(), Utc(2025, 3, 12)) << "loading sets the expiry again";
}

TEST_F(DailyBonusDaysTest, ARestartBetweenTwoDaysKeepsTheStreak) {
    ASSERT_NO_FATAL_FAILURE(StartStreak());
    ASSERT_TRUE(CollectAt(Utc(2025, 3, 10, 22)).has_value());
    ASSERT_FALSE(bonus->CollectBonus().has_value());
    // The collection must be saved before the restart, since the new engine run reads its state
    // from the same data directory.
    ASSERT_TRUE(App::SaveGame());

    SetNow(Utc(2025, 3, 11, 7));
    RestartEngineOn(dataDir());
    // The restart replaces the hub, so the fixture's bonus pointer has to be fetched again before
    // it is used.
    ASSERT_NO_FATAL_FAILURE(StartHub());
    // Checked before the menus load, so this expiry comes from the loaded date of 11 March and not
    // from a new check.
    EXPECT_EQ(bonus->NextPrizeExpireDate(), Utc(2025, 3, 12));
    App::MenusLoaded().Invoke();
    EXPECT_TRUE(bonus->CanGetPrize());
    EXPECT_EQ(bonus->CurrentDay(), 1) << "the restart kept the streak";
}

// ---- bad input ----

TEST_F(DailyBonusDaysTest, ASectionOfTheWrongShapeLeavesTheBuiltInSettings) {
    ReachLevel(4);
    TestSupport::ExpectError("section \"DailyBonus\" cannot be read as DailyBonus.DailyBonusConfig");
    // The texts cover a wrong root type, members of the wrong type and broken JSON. Each must
    // leave both settings at their built-in values, and with level 4 reached the bonus can still
    // show.
    for (const char* text : {"[]", "\"on\"", "17", "{\"Enabled\": \"yes\"}", "{\"LevelNumberToStart\": \"4\"}", "{broken"}) {
        SCOPED_TRACE(text);
        UseConfigText(text);
        const DailyBonus::DailyBonusConfig config = DailyBonus::DailyBonusConfig::Current();
        EXPECT_TRUE(config.Enabled);
        EXPECT_EQ(config.LevelNumberToStart, 4);
        EXPECT_TRUE(bonus->CanShow());
    }
    // A well-formed section does take effect, which shows that the section is really read and not
    // merely ignored above.
    UseConfigText("{\"Enabled\": false}");
    EXPECT_FALSE(bonus->CanShow());
    App::MenusLoaded().Invoke();
    EXPECT_TRUE(bonus->CheckPending()) << "a disabled bonus checks nothing and keeps the check";
}

TEST_F(DailyBonusDaysTest, ConfiguredStartLevelDecidesWhetherTheBonusShows) {
    UseConfigText("{\"LevelNumberToStart\": 2}");
    ReachLevel(1);
    EXPECT_FALSE(bonus->CanShow());
    // Reaching the configured level is enough; it need not be completed.
    ReachLevel(2);
    EXPECT_TRUE(bonus->CanShow());
}

// One record and the state expected after loading it. The value is a function, so the record is
// built when its case runs. A nextPrizeTicks of 0 stands for a date that wasn't accepted or wasn't
// given.
struct BadRecord {
    const char* name;
    std::function<SaveValuePtr()> value;
    int32_t day;
    int32_t week;
    int64_t nextPrizeTicks;
};

// Out-of-range days fall back to 0, with 6 the highest accepted. Weeks differ: a negative one
// becomes 0, but a huge one stops at the last week, 2. A date is read from ticks or from seven
// numbers; the other forms below leave it at 0 ticks.
TEST_F(DailyBonusDaysTest, RecordsWithOutOfRangeCountsAndDatesOfEveryFormReadWithoutACrash) {
    using HVFramework::Core::SaveArray;
    const DateTime march11 = Utc(2025, 3, 11);
    // Builds an object with only the given members, so a case tests one member while the missing
    // ones take their defaults.
    auto with = [](std::initializer_list<std::pair<const char*, SaveValuePtr>> members) {
        auto record = std::make_shared<SaveObject>();
        for (const auto& [key, value] : members) record->Set(key, value);
        return record;
    };
    auto numbers = [](std::initializer_list<double> values) {
        auto array = std::make_shared<SaveArray>();
        for (double v : values) array->Add(SaveValue::From(v));
        return array;
    };
    const std::vector<BadRecord> cases = {
        {"not an object", [] { return SaveValue::From(12); }, 0, 0, 0},
        {"negative day", [&] { return with({{"CurrentDay", SaveValue::From(-3)}}); }, 0, 0, 0},
        {"huge day", [&] { return with({{"CurrentDay", SaveValue::From(1e12)}}); }, 0, 0, 0},
        {"the weapon day", [&] { return with({{"CurrentDay", SaveValue::From(6)}}); }, 6, 0, 0},
        {"a day past the week", [&] { return with({{"CurrentDay", SaveValue::From(7)}}); }, 0, 0, 0},
        {"a day as text", [&] { return with({{"CurrentDay", SaveValue::From("two")}}); }, 0, 0, 0},
        {"negative week", [&] { return with({{"CurrentWeek", SaveValue::From(-1)}}); }, 0, 0, 0},
        {"huge week", [&] { return with({{"CurrentWeek", SaveValue::From(1e15)}}); }, 0, 2, 0},
        {"date as ticks", [&] { return with({{"NextPrizeDay", SaveValue::From(static_cast<double>(march11.Ticks()))}}); }, 0, 0, march11.Ticks()},
        {"date as the array form", [&] { return with({{"NextPrizeDay", numbers({2025, 3, 11, 0, 0, 0, 0})}}); }, 0, 0, march11.Ticks()},
        {"a short array", [&] { return with({{"NextPrizeDay", numbers({2025, 3})}}); }, 0, 0, 0},
        {"an impossible date", [&] { return with({{"NextPrizeDay", numbers({2025, 13, 40, 0, 0, 0, 0})}}); }, 0, 0, 0},
        {"negative ticks", [&] { return with({{"NextPrizeDay", SaveValue::From(-5.0)}}); }, 0, 0, 0},
        {"huge ticks", [&] { return with({{"NextPrizeDay", SaveValue::From(1e30)}}); }, 0, 0, 0},
        {"date as text", [&] { return with({{"NextPrizeDay", SaveValue::From("2025-03-11")}}); }, 0, 0, 0},
        {"flag as a number", [&] { return with({{"CanGetPrize", SaveValue::From(1)}}); }, 0, 0, 0},
    };
    // Level and session belong to the app, not to the bonus component, so setting them once serves
    // all cases even though the component is replaced each time.
    ReachLevel(4);
    LeaveFirstSession();
    for (const BadRecord& c : cases) {
        SCOPED_TRACE(c.name);
        // A new component for each case keeps values loaded by an earlier case from hiding a
        // member that this record fails to set.
        ASSERT_NO_FATAL_FAILURE(FreshBonus());
        bonus->Load(c.value(), document);
        EXPECT_EQ(bonus->CurrentDay(), c.day);
        EXPECT_EQ(bonus->CurrentWeek(), c.week);
        EXPECT_EQ(bonus->NextPrizeDate().Ticks(), c.nextPrizeTicks);
        // The loaded values are compared first, because the check run by the menus load may change
        // them. The rest takes the odd state through a check, a collection and a message; their
        // results are ignored, as only a crash or an error matters.
        SetNow(Utc(2025, 3, 11, 10));
        App::MenusLoaded().Invoke();
        (void)bonus->CollectBonus();
        (void)bonus->NotificationMessage();
    }
}

}  // namespace
}  // namespace DailyBonusTests
