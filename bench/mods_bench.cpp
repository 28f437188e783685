// Reading a weapon's mod-adjusted parameters in a tournament level with three equipped stat mods (rapid
// fire, stabilizer, more bullets), beside the same work done by hand: one clone of the upgraded
// parameters, then each copy's refresh and ApplyMod. Five repetitions each; prints the ratio of the
// medians measured in the same run (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/weapons/params.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/kinds/stat_mods.hpp"
#include "mods/mod_item.hpp"

namespace {

// Compares the game's own path to a weapon's modified parameters with the bare steps that path
// needs. Setup loads a weapon and a level from memory, equips three mods and publishes them
// through the global weapon context, which is where ModdedRead gets them from; ByHand walks the
// same EquippedStat objects itself. Each benchmark has its own Setup, and both read the clip size
// at the end, so the result is used. Their repetitions are interleaved before main prints the
// ratio.
constexpr int kRepetitions = 5;

const char* kWeapon = R"({"type": "WeaponDatas.WeaponData", "fields": {"_uniqueId": "BenchWeapon",
    "_baseParams": {"_level": 1, "_range": 300, "_damage": 200, "_clipSize": 5, "_fireRate": 1.2, "_reloadTime": 2.5,
                    "_spread": 0.4, "_stability": 40, "_maxZoom": 8, "_zoomLevels": 3}}})";
const char* kLevel = R"({"type": "NormalLevelData", "fields": {"_uniqueId": "bench_tournament"}})";

// An equipped copy as the weapons see it: its refresh and its change of the parameters.
class EquippedStat final : public WeaponDatas::IStatMod {
public:
    // Keeps references only: the item and the mod must outlive this object, and both must belong
    // to the same mod, or one would be refreshed and another applied.
    EquippedStat(Player::Mod::ModItem& item, Player::Mod::Interface::IStatModData& stat) : _item(item), _stat(stat) {}
    void UpdateStat() override { _item.UpdateStat(); }
    WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& params) override { return _stat.ApplyMod(params); }

private:
    Player::Mod::ModItem& _item;
    Player::Mod::Interface::IStatModData& _stat;
};

// Keeps the whole chain alive: items refer to the three mods, stats to both, and mods lists the
// stats by plain pointer. The weapon context in turn holds the address of the member mods, so a
// Setup must stay where it was constructed while that context is set.
struct Setup {
    Player::Mod::RapidFireMod rapid;
    Player::Mod::ARStabilizerMod stabilizer;
    Player::Mod::EvenMoreBulletsMod bullets;
    std::vector<std::unique_ptr<Player::Mod::ModItem>> items;
    std::vector<std::unique_ptr<EquippedStat>> stats;
    WeaponDatas::StandInWeaponMods mods;
    WeaponDatas::WeaponData* weapon = nullptr;

    Setup() {
        Engine::Reset();
        // Comes before the two loads, because the JSON names its types by string.
        RegisterAppTypes();
        auto source = std::make_shared<Engine::MemorySource>("mods bench");
        source->Set("resources/BenchWeapon.json", kWeapon);
        source->Set("resources/BenchLevel.json", kLevel);
        Engine::Content::AddSource(source, 10);
        weapon = Engine::Resources::Load<WeaponDatas::WeaponData>("BenchWeapon");
        LevelData* level = Engine::Resources::Load<LevelData>("BenchLevel");
        level->SetLevelType(LevelData::Type::WorldTour);
        // The same three mods seen through two base types, one for applying the change and one for
        // building the item. The order of both lists must match, since index i pairs them below.
        Player::Mod::Interface::IStatModData* kinds[] = {&rapid, &stabilizer, &bullets};
        Player::Mod::ModData* data[] = {&rapid, &stabilizer, &bullets};
        for (int i = 0; i < 3; ++i) {
            items.push_back(std::make_unique<Player::Mod::ModItem>(*data[i], 5 + i, 1));
            // Takes the item pushed on the line before. The items sit behind unique_ptr, so the
            // references stay valid when the vector grows.
            stats.push_back(std::make_unique<EquippedStat>(*items.back(), *kinds[i]));
            mods.statMods.push_back(stats.back().get());
        }
        auto context = std::make_shared<WeaponDatas::StandInWeaponContext>();
        context->runningMissionLevel = level;
        context->mods = &mods;
        WeaponDatas::SetWeaponContext(context);
    }
    ~Setup() {
        // Withdrawn first, since the context points to this object's mods and to a level loaded
        // before the engine is reset.
        WeaponDatas::SetWeaponContext(nullptr);
        items.clear();
        Engine::Reset();
    }
};

void ModdedRead(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) benchmark::DoNotOptimize(setup.weapon->UpgradedParamsMods().ClipSize());
}

void ByHand(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        // A fresh clone per iteration keeps the changes from adding up: each pass starts from the
        // upgraded values, and the weapon's own parameters stay untouched.
        std::unique_ptr<WeaponDatas::Params> copy = setup.weapon->UpgradeParams().Clone();
        for (auto& stat : setup.stats) {
            // Refresh comes before apply for each mod, and the mods go in the order rapid,
            // stabilizer, bullets, each working on what the one before left in the copy. The
            // reference ApplyMod returns is ignored, so the read below counts on the change being
            // made in place.
            stat->UpdateStat();
            stat->ApplyMod(*copy);
        }
        benchmark::DoNotOptimize(copy->ClipSize());
    }
}

BENCHMARK(ModdedRead)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(ByHand)->Unit(benchmark::kNanosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    // Mixes the repetitions of the two benchmarks instead of running one block after the other, so
    // a slow spell of the machine is less likely to hit just one side of the ratio.
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median mod-adjusted parameter read, three stat mods / the same by hand", "ModdedRead",
                             "ByHand", "at most 1.5x");
    benchmark::Shutdown();
    return 0;
}
