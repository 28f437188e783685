// The mod store's grid update over 200 owned mods: the first update of a fresh window (every card made),
// beside a second update of the same window with nothing changed (every card found again and kept in
// place). Five repetitions each; prints the ratio of the medians measured in the same run (goal: the
// second costs at most 0.10x the first).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "mods/mod_manager.hpp"
#include "mods/ui/ui_mod_popup.hpp"
#include "mods/ui/ui_mod_store.hpp"

namespace {

// Measures how much of a grid update is saved when the cards already exist. Hub sets up the
// engine, the content and a manager owning the mods, and stays the same through a run; TimedUpdate
// replaces the store window in every iteration and times a single UpdateModGrid on it. The two
// benchmarks differ only in the warm flag, which adds an untimed update beforehand. After the loop
// the cards are counted, so a run whose grid is incomplete reports an error instead of a figure.
constexpr int kOwned = 200;

// A temporary kind: one owned copy per level, so one definition gives many cards.
class BenchTemporaryMod final : public Player::Mod::TemporaryModData {
public:
    bool UseInAppAction() const override { return false; }
    bool UseInLevelAction() const override { return false; }
    Engine::IEnumerator ModInAppAction() override { return Player::Mod::OneFrame(); }
    void FinalizeInAppAction() override {}
    Engine::IEnumerator ModInLevelAction() override { return Player::Mod::OneFrame(); }
    void FinalizeInLevelAction() override {}
    void CalcSpecificModStat(int32_t) override {}
    std::string GetModDescription() override { return {}; }
    std::string GetModMaxDescription() override { return {}; }
};

// A card with its labels, backgrounds, canvas and bar, and a store over two grids in a scroll content.
const char* kStore = R"({"object": {"name": "BenchModStore", "rect": true, "active": false, "components": [
  {"type": "Engine.UI.Canvas"},
  {"type": "Player.Mod.UI.UIModStore", "fields": {"_ownedUIGrid": "#owned:Engine.UI.GridLayoutGroup",
    "_notownedUIGrid": "#notOwned:Engine.UI.GridLayoutGroup", "_modOwnedUIPrefab": "#card:Player.Mod.UI.UIModOwned",
    "_ownedModsScrollView": "#scroll:Engine.UI.ScrollRect", "_lblTimer": "#timer:Engine.UI.Text"}}], "children": [
  {"id": "timer", "name": "Timer", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
  {"id": "scroll", "name": "Scroll", "rect": true, "components": [{"type": "Engine.UI.ScrollRect", "fields": {"content": "#content:Engine.RectTransform"}}], "children": [
    {"id": "content", "name": "Content", "rect": true, "components": [{"type": "Engine.UI.VerticalLayoutGroup"}], "children": [
      {"id": "ownedSection", "name": "OwnedSection", "rect": true, "components": [], "children": [
        {"id": "owned", "name": "OwnedGrid", "rect": true, "rectTransform": {"sizeDelta": [1000, 200]}, "components": [{"type": "Engine.UI.GridLayoutGroup", "fields": {"cellSize": [180, 180]}}]}]},
      {"id": "notOwnedSection", "name": "NotOwnedSection", "rect": true, "components": [], "children": [
        {"id": "notOwned", "name": "NotOwnedGrid", "rect": true, "components": [{"type": "Engine.UI.GridLayoutGroup"}]}]}]}]},
  {"id": "templates", "name": "Templates", "rect": true, "active": false, "components": [], "children": [
    {"id": "card", "name": "Card", "rect": true, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.CanvasGroup"},
      {"type": "Player.Mod.UI.UIModOwned", "fields": {"_lblLevel": "#level:Engine.UI.Text", "_lblAmount": "#amount:Engine.UI.Text",
        "_ownedTempBg": "#tempBg", "_ownedUpgrBg": "#upgrBg", "_icon": "#icon:Engine.UI.Image", "_upgrModXpbar": "#bar:Engine.UI.Slider",
        "_canvas": "#card:Engine.UI.Canvas", "_canvasGroup": "#card:Engine.UI.CanvasGroup"}}], "children": [
      {"id": "tempBg", "name": "TempBg", "rect": true, "components": [{"type": "Engine.UI.Image"}]},
      {"id": "upgrBg", "name": "UpgrBg", "rect": true, "components": [{"type": "Engine.UI.Image"}]},
      {"id": "icon", "name": "Icon", "rect": true, "components": [{"type": "Engine.UI.Image"}]},
      {"id": "level", "name": "Level", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "amount", "name": "Amount", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
      {"id": "bar", "name": "Bar", "rect": true, "components": [{"type": "Engine.UI.Slider"}]}]}]}]}})";

// Owns the mod definitions while the manager refers to them by plain pointer, so kinds must
// outlive everything the manager owns. Construction order matters: settings and folders first,
// then the engine, the content source, the type registrations, and only then the app and its mods.
struct Hub {
    std::vector<std::unique_ptr<BenchTemporaryMod>> kinds;
    Player::Mod::ModManager* manager = nullptr;

    Hub() {
        Engine::Reset();
        Engine::Settings settings;
        settings.contentFolder = KESTROVA_CONTENT_DIR;
        settings.persistentFolder = (std::filesystem::temp_directory_path() / "kestrova-mod-store-bench").string();
        // Emptied on every construction, so files left by an earlier repetition or run can't add
        // to the state being measured.
        std::filesystem::remove_all(settings.persistentFolder);
        std::filesystem::create_directories(settings.persistentFolder);
        Engine::Initialize(settings);
        auto source = std::make_shared<Engine::MemorySource>("mod store bench");
        // The stored path and the load name belong together: "resources/Bench/ModStore.json" is
        // what NewStore asks for as "Bench/ModStore".
        source->Set("resources/Bench/ModStore.json", kStore);
        Engine::Content::AddSource(source, 10);
        // The template names its components by type string, such as "Player.Mod.UI.UIModStore", so
        // the types are registered before NewStore first instantiates it.
        RegisterAppTypes();
        Player::Mod::UI::RegisterModsTypes();
        App::Instance();
        manager = dynamic_cast<Player::Mod::ModManager*>(App::ModManager());
        // Leaves only the bench kinds as known mods, so the grid's content doesn't depend on what
        // the app brought along.
        manager->_allModInfo.clear();
        // Ten kinds of twenty levels each: two hundred owned copies.
        for (int k = 0; k < 10; ++k) {
            kinds.push_back(std::make_unique<BenchTemporaryMod>());
            kinds.back()->_uniqueId = "bench-mod-" + std::to_string(k);
            // Far above the highest level handed out below, which is 20.
            kinds.back()->_maxModLevel = kOwned;
            manager->_allModInfo.emplace_back(kinds.back().get());
        }
        // Runs through the kinds and raises the level after each round of ten, so no pair of kind
        // and level repeats: i = 0 is kind 0 at level 1, i = 57 is kind 7 at level 6, i = 199 is
        // kind 9 at level 20.
        for (int i = 0; i < kOwned; ++i) manager->AddOwnedMod(*kinds[static_cast<size_t>(i % 10)], 1 + i / 10);
    }
    // Takes every owned copy away while the definitions are still alive; kinds, as a member, is
    // destroyed only after this body. The loop relies on RemoveOwned shrinking the list, since it
    // always takes the front item.
    ~Hub() {
        while (!manager->Owned().empty()) manager->RemoveOwned(*manager->Owned().front());
        Engine::Reset();
    }
    // Each call instantiates a new window whose root is authored inactive, so it has no cards
    // until UpdateModGrid is called on it. The caller has to destroy the window's game object when
    // done with it.
    static Player::Mod::UI::UIModStore* NewStore() {
        Engine::GameObject* root = Engine::Instantiate(Engine::Resources::LoadTemplate("Bench/ModStore"));
        return root->GetComponent<Player::Mod::UI::UIModStore>();
    }
};

// Asks the store for the card of each owned item and adds 1 for every one found. The result equals
// kOwned only if no item lacks a card; cards without an owned item would not be noticed.
int Cards(Player::Mod::UI::UIModStore* store, const Player::Mod::ModManager& manager) {
    int cards = 0;
    for (const auto& item : manager.Owned()) cards += store->OwnedCard(item.get()) != nullptr;
    return cards;
}

// One timed update of a fresh window; after one untimed update first when `warm` (nothing changed since).
void TimedUpdate(benchmark::State& state, bool warm) {
    // Built once per call, outside the loop, so the engine start and the two hundred additions
    // stay out of the timing.
    Hub hub;
    Player::Mod::UI::UIModStore* store = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the previous iteration's window while the clock is paused, so old windows don't
        // pile up. There is none on the first pass, and the last one is kept for the count after
        // the loop.
        if (store) Engine::DestroyImmediate(store->gameObject());
        store = Hub::NewStore();
        // Fills the grid off the clock, so the timed call below meets its own finished cards.
        if (warm) store->UpdateModGrid();
        state.ResumeTiming();
        store->UpdateModGrid();
    }
    if (Cards(store, *hub.manager) != kOwned) state.SkipWithError("the grid does not show every owned mod");
}

void FirstUpdate(benchmark::State& state) { TimedUpdate(state, false); }
void SecondUpdate(benchmark::State& state) { TimedUpdate(state, true); }

}  // namespace

int main(int argc, char** argv) {
    // The fixed iteration count becomes part of the benchmark's name:
    // "ModGridFirstUpdate/iterations:20/repeats:5" is stored without its last part. Changing the
    // 20 here means changing it in both names given to PrintRatio, or the ratio is no longer
    // printed.
    const auto config = [](auto* b) { b->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond); };
    config(benchmark::RegisterBenchmark("ModGridFirstUpdate", FirstUpdate));
    config(benchmark::RegisterBenchmark("ModGridSecondUpdate", SecondUpdate));
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "second grid update over 200 owned mods vs the first", "ModGridSecondUpdate/iterations:20", "ModGridFirstUpdate/iterations:20", "at most 0.10x");
    benchmark::Shutdown();
    return 0;
}
