/*
 * Checks the weapon statistics held in Params: the rating and zoom formulas, comparing and merging
 * two sets, reading a statistic by its enumerator, looking up part templates, and loading from
 * authored JSON. Most tests fill the fields of a Params directly and compare results with
 * hand-worked numbers. The part and loading tests go through the fixture's in-memory content
 * source instead, with ParamsHolder as the asset that carries a Params.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/weapons/params.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace WeaponDatas;

namespace GameStateTests {

class ParamsHolder : public Engine::ScriptableObject {
public:
    Params params;
    // Binds the JSON key "params" to the member, which lets the loader fill a nested Params.
    static void Reflect(auto& t) { t.Field("params", &ParamsHolder::params); }
};

namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();

class ParamsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The records below name this type by the same string, so it is registered before they are
        // loaded.
        Engine::RegisterType<ParamsHolder>("Tests.ParamsHolder");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }
    std::shared_ptr<Engine::MemorySource> source;
};

TEST_F(ParamsTest, EffectiveDamageAndHitDamageFollowTheExponentialRatingScale) {
    // The scale is 50 * 2^(rating / 200): it doubles every 200 points, so 100 gives 50 * 1.41421 =
    // 70.7107 and 600 gives 50 * 8 = 400.
    const std::pair<float, double> ratings[] = {{0, 50}, {100, 70.7107}, {200, 100}, {300, 141.4214}, {400, 200}, {600, 400}};
    for (auto [rating, expected] : ratings) EXPECT_NEAR(Params::ExtractExp(rating), expected, 1e-4) << rating;

    Params p;
    p._damage = 200;
    p._headshotDamageBonus = 200;
    // Neither multiplier is neutral, yet a body hit and ExpDamage both stay at the plain 100 of
    // rating 200, so neither value enters them.
    p._ZevadEreDamageMultiplier = 1.5f;
    p._damageMultiplier = 0.5f;
    struct Case {
        bool headshot, tournament;
        double expected;
    };
    // The headshot bonus counts only together with the tournament flag; a headshot without it does
    // the same 100 as a body hit.
    const Case cases[] = {{false, false, 100}, {false, true, 100}, {true, true, 400}, {true, false, 100}};
    for (const Case& c : cases) EXPECT_NEAR(p.DamageOutput(c.headshot, c.tournament), c.expected, 1e-9);
    EXPECT_DOUBLE_EQ(p.ExpDamage(), 100);
}

TEST_F(ParamsTest, ZoomLevelsFormAGeometricSeriesReachingMaxZoomAtTheTopLevel) {
    struct Case {
        float maxZoom;
        int levels, level;
        float expected;
    };
    // Level 0 and below give 1. With a maximum of 20 and 3 levels each step multiplies by 3, so
    // level 1 is 20 / 9, and level 4 goes past the top to 60. With 8 and 4 levels the ratio is
    // 2.2, so level 1 is 8 / 2.2^3 = 0.7513, which is below level 0.
    const Case cases[] = {{20, 3, 0, 1},      {20, 3, -3, 1},     {20, 3, 1, 2.2222f}, {20, 3, 2, 6.6667f},
                          {20, 3, 3, 20},     {20, 3, 4, 60},     {8, 4, 1, 0.7513f}, {8, 4, 4, 8}};
    for (const Case& c : cases) {
        Params p;
        p._maxZoom = c.maxZoom;
        p._zoomLevels = c.levels;
        EXPECT_NEAR(p.GetZoom(c.level), c.expected, 1e-4) << c.maxZoom << " " << c.levels << " " << c.level;
    }
}

TEST_F(ParamsTest, ComparisonTestsDamageRangeStabilityClipAndZoomOnly) {
    auto make = [](float damage, float range, float stability, int clip, float zoom) {
        Params p;
        p._damage = damage;
        p._range = range;
        p._stability = stability;
        p._clipSize = clip;
        p._maxZoom = zoom;
        return p;
    };
    Params need = make(100, 50, 5.0f, 5, 8);
    // No candidate sets a fire rate or silencer, so the "equal" row can pass only if these two are
    // left out of the comparison.
    need._fireRate = 99;
    need._slienced = true;
    struct Case {
        Params mine;
        bool better;
        const char* label;
    };
    // All five tested values must reach the needed ones. Stability alone gets a slack row: 4.9995
    // is 0.0005 short and passes, 4.99 is 0.01 short and fails. Comparisons with NaN are false, so
    // a test written as "reject if smaller" would let the NaN rows through.
    const Case cases[] = {
        {make(100, 50, 5.0f, 5, 8), true, "equal"},
        {make(100, 50, 4.9995f, 5, 8), true, "stability within 0.001"},
        {make(100, 50, 4.99f, 5, 8), false, "stability short"},
        {make(99, 90, 9, 9, 9), false, "damage short"},
        {make(100, 49, 9, 9, 9), false, "range short"},
        {make(100, 50, 5, 4, 9), false, "clip short"},
        {make(100, 50, 5, 5, 7.9f), false, "zoom short"},
        {make(NAN, 50, 5, 5, 8), false, "NaN damage"},
        {make(100, 50, NAN, 5, 8), false, "NaN stability"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mine.IsBetterThan(need), c.better) << c.label;
}

TEST_F(ParamsTest, DifferenceMergeAndPresentStatisticsReadReloadThroughTheZeroRule) {
    Params a;
    a._range = 10;
    a._damage = 100;
    a._reloadTime = 0;
    a._slienced = true;
    a._damageMultiplier = 3;
    Params b;
    b._range = 30;
    b._damage = 150;
    b._reloadTime = 2.5f;
    b._clipSize = 6;
    // A reload time of 0 reads as the largest float, by getter and by enumerator alike.
    EXPECT_EQ(a.ReloadTime(), kFloatMax);
    EXPECT_EQ(b.ReloadTime(), 2.5f);
    EXPECT_EQ(std::get<float>(*a.GetParamValue(Param::ReloadTime)), kFloatMax);

    // The difference is the argument minus the receiver: 30 - 10 = 20 for range. Reload goes
    // through the zero rule first, giving 2.5 minus the largest float.
    auto d = a.DifferenceTo(b);
    EXPECT_EQ(d->Range(), 20);
    EXPECT_EQ(d->Damage(), 50);
    EXPECT_EQ(d->ClipSize(), 6);
    EXPECT_EQ(d->_reloadTime, 2.5f - kFloatMax);
    // Silenced is set when the two flags differ, whichever side is asked.
    EXPECT_TRUE(d->Silenced());
    EXPECT_TRUE(b.DifferenceTo(a)->Silenced());
    // The multiplier is not subtracted; the result keeps the default 1 although a has 3.
    EXPECT_EQ(d->_damageMultiplier, 1);

    struct Merge {
        float mine, theirs, expected;
    };
    // The receiver's own value wins when it is above zero; 0 and -1 both count as unset and take
    // the other side's 30.
    for (Merge m : {Merge{0, 30, 30}, Merge{-1, 30, 30}, Merge{5, 30, 5}}) {
        Params x, y;
        x._range = m.mine;
        y._range = m.theirs;
        EXPECT_EQ(x.XOR(y)->Range(), m.expected) << m.mine;
    }
    // The stored 0 is read as the largest float, which is above zero, so it wins over the other
    // side's 2.5.
    EXPECT_EQ(a.XOR(b)->_reloadTime, kFloatMax);
    EXPECT_TRUE(a.XOR(b)->Silenced());
    EXPECT_FALSE(b.XOR(a)->Silenced());

    Params only;
    only._clipSize = 3;
    only._damage = 1;
    only._range = -2;
    // Values above zero are listed, so the range of -2 is left out, and the order is not that of
    // assignment: the clip was set first but comes after damage.
    EXPECT_EQ(only.DifferenceParam(), (std::vector<Param>{Param::Damage, Param::ClipSize}));
}

TEST_F(ParamsTest, StatisticsByNameHaveTheirKindAndOrder) {
    Params p;
    p._level = 3;
    p._stability = 45;
    p._slienced = true;
    EXPECT_EQ(std::get<int32_t>(*p.GetParamValue(Param::Level)), 3);
    EXPECT_EQ(std::get<bool>(*p.GetParamValue(Param::Silenced)), true);
    // The normalized value is a tenth of the stored stability, 45 to 4.5.
    EXPECT_FLOAT_EQ(std::get<float>(*p.GetParamValue(Param::NormalizedStability)), 4.5f);
    // A number that names no statistic gives an empty optional, so callers check it before
    // dereferencing.
    EXPECT_FALSE(p.GetParamValue(static_cast<Param>(15)).has_value());
    EXPECT_FALSE(p.GetParamValue(static_cast<Param>(-1)).has_value());
    Params q;
    EXPECT_LT(*q.GetParamValue(Param::Silenced), *p.GetParamValue(Param::Silenced));
    EXPECT_LT(*q.GetParamValue(Param::Stability), *p.GetParamValue(Param::Stability));
}

TEST_F(ParamsTest, PartTemplatesSwapMuzzleForSilencerAndClonesAreDeep) {
    source->Set("resources/ScopeA.json", R"({"object": {"name": "ScopeA"}})");
    source->Set("resources/Muzzle1.json", R"({"object": {"name": "Muzzle1"}})");
    source->Set("resources/Silencer1.json", R"({"object": {"name": "Silencer1"}})");
    Params p;
    // Clip names a template that is not in the source, while Ammo, asked for below, has no entry;
    // both lookups give null.
    p._partPrefabs = std::vector<PartPrefab>{{"Scope", "ScopeA"}, {"Muzzle", "Muzzle1"}, {"Silencer", "Silencer1"}, {"Clip", "Gone"}};
    ASSERT_NE(p.GetPrefabForPart("Scope"), nullptr);
    EXPECT_EQ(p.GetPrefabForPart("Scope")->name(), "ScopeA");
    EXPECT_EQ(p.GetPrefabForPart("Muzzle")->name(), "Muzzle1");
    EXPECT_EQ(p.GetPrefabForPart("Clip"), nullptr);
    EXPECT_EQ(p.GetPrefabForPart("Ammo"), nullptr);
    p._slienced = true;
    EXPECT_EQ(p.GetPrefabForPart("Muzzle")->name(), "Silencer1");
    Params onlyMuzzle;
    onlyMuzzle._slienced = true;
    onlyMuzzle._partPrefabs = std::vector<PartPrefab>{{"Muzzle", "Muzzle1"}};
    // A silenced weapon without a Silencer entry gets null, with no fallback to its ordinary
    // muzzle.
    EXPECT_EQ(onlyMuzzle.GetPrefabForPart("Muzzle"), nullptr);

    auto copy = p.Clone();
    (*copy->PartPrefabList())[0].SetPrefabName("Other");
    EXPECT_EQ((*p._partPrefabs)[0].PrefabName(), "ScopeA");

    // Validate looks at the list, not at what it names: the missing Clip template does not make it
    // throw.
    EXPECT_NO_THROW(p.Validate());
    Params empty;
    try {
        empty.Validate();
        FAIL() << "no exception";
    } catch (const WeaponDataException& e) {
        EXPECT_STREQ(e.what(), "part prefab is empty ");
    }
    // The list is now present but has no entries, which is refused just like an absent one.
    empty._partPrefabs.emplace();
    EXPECT_THROW(empty.Validate(), WeaponDataException);
}

TEST_F(ParamsTest, AuthoredStatisticsKeepDefaultsAndABadFieldIsOneError) {
    source->Set("resources/Good.json", R"({"type": "Tests.ParamsHolder", "fields": {"params": {"_damage": 250, "_slienced": true,
        "_partPrefabs": [{"_name": "Scope", "_prefabName": "ScopeA"}]}}})");
    auto* good = Engine::Resources::Load<ParamsHolder>("Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->params.Damage(), 250);
    EXPECT_TRUE(good->params.Silenced());
    // A field the record leaves out keeps its default.
    EXPECT_EQ(good->params._damageMultiplier, 1);
    ASSERT_EQ(good->params.PartPrefabs().size(), 1u);
    EXPECT_EQ(good->params.PartPrefabs()[0]->Name(), "Scope");

    source->Set("resources/Bad.json", R"({"type": "Tests.ParamsHolder", "fields": {"params": {"_damage": 250, "_clipSize": 1.5}}})");
    TestSupport::ExpectError(R"(resources/Bad.json: fields.params: _clipSize: expected an integer)");
    auto* bad = Engine::Resources::Load<ParamsHolder>("Bad");
    ASSERT_NE(bad, nullptr);
    // One bad field discards the whole nested Params: the valid damage of 250 is dropped too,
    // though the holder itself still loads.
    EXPECT_EQ(bad->params.Damage(), 0);
}

}  // namespace
}  // namespace GameStateTests
