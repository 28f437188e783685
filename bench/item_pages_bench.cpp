// Opening the arsenal on a category of 500 weapons and the bullet-skin page with 500 skins (a synthetic
// inventory in place of the shipped one, read by the real hub): the opening's frame (the page enabled,
// its strip filled, then one engine frame) beside 500 instantiations of the same cell template and one
// frame with its layout pass; and a later frame with the 500 cells shown beside the same scene with
// the page closed. Prints the ratios of the medians measured in the same run (goals: at most 2x and
// at most 1.1x).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "bench/median_reporter.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "store/store.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"
#include "ui/menus/bullet_skin/ui_bullet_skin_page.hpp"
#include "ui/menus/weapon_view_types.hpp"

namespace {

using Kestrova::UI::Menus::UIScrollToMiddle;
using Kestrova::UI::Menus::Arsenal::UIArsenal;
using Kestrova::UI::Menus::Arsenal::UIArsenalWeaponToggle;
using Kestrova::UI::Menus::BulletSkin::UIBulletSkinPage;
using Kestrova::UI::Menus::BulletSkin::UIBulletSkinToggle;

// The number of rifles and also of skins in the profile, of cells the baseline builds, and of
// shown cells each page must reach, so both sides of a ratio handle the same amount.
constexpr int kItems = 500;
constexpr float kFrame = 1.0f / 60.0f;

// The engine on the shipped content, with a profile whose inventory holds 500 rifles and 500 skins.
void StartHub() {
    // Each benchmark function calls this afresh in the same process, so the previous engine state
    // goes first. The hub comes last because it reads the profile, which needs the content source
    // and the registered types in place.
    Engine::Reset();
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    settings.persistentFolder = (std::filesystem::temp_directory_path() / "kestrova-item-pages-bench").string();
    // Emptied before the engine starts, so nothing saved by an earlier benchmark or run can change
    // the profile under test.
    std::filesystem::remove_all(settings.persistentFolder);
    std::filesystem::create_directories(settings.persistentFolder);
    Engine::Initialize(settings);
    auto source = std::make_shared<Engine::MemorySource>();
    std::string items;
    // Each pass writes one rifle, one skin and their two references. For i = 7 the list gains
    // "@Bench/Rifle7", "@Bench/Skin7" and a trailing comma, which stays valid JSON because the
    // currency entries follow it.
    for (int i = 0; i < kItems; ++i) {
        const std::string n = std::to_string(i);
        // The parenthesis after the title's R closes the raw string and is not part of the text: i
        // = 7 gives the title "R7" and the id "bench_rifle_7". All rifles share one _catagory
        // value, so a single category has to list all 500.
        source->Set("resources/Bench/Rifle" + n + ".json",
                    R"({"type": "WeaponDatas.WeaponData", "fields": {"_title": "R)" + n + R"(", "_uniqueId": "bench_rifle_)" + n +
                        R"(", "_catagory": 1, "_storeInfo": {"_softCurrencyCost": 1000}, "_baseParams": {"_level": 1, "_range": 100,
                        "_damage": 100, "_clipSize": 5, "_maxZoom": 4}}})");
        source->Set("resources/Bench/Skin" + n + ".json",
                    R"({"type": "WeaponDatas.BulletSkinData", "fields": {"_title": "S)" + n + R"(", "_uniqueId": "bench_skin_)" + n +
                        R"(", "_storeInfo": {"_hardCurrencyCost": 50}}})");
        items += R"("@Bench/Rifle)" + n + R"(", "@Bench/Skin)" + n + "\", ";
    }
    // Only the profile and the bench items live in memory. The region, the currencies and the
    // energy item named here are not set in this source, so they have to come from the content
    // folder.
    source->Set("resources/Profile/ProfileData.json", R"({"type": "User.Profile.ProfileData", "fields": {
        "_regionData": ["@Campaign/Regions/Region1"],
        "_inventoryData": {"_items": [)" + items + R"("@Items/SoftCurrency", "@Items/HardCurrency", "@Items/Energy"]},
        "_softCurrencyData": "@Items/SoftCurrency", "_hardCurrencyData": "@Items/HardCurrency", "_energyItem": "@Items/Energy",
        "_firstWeapon": "@Bench/Rifle0"}})");
    Engine::Content::AddSource(source, 10);
    // The JSON above names its types by string, so the registrations run before the hub is
    // created.
    RegisterAppTypes();
    Store::RegisterStoreTypes();
    Kestrova::UI::RegisterMenuFrameworkTypes();
    Kestrova::UI::Menus::RegisterWeaponViewTypes();
    App::Instance();
}

// A null parent leaves the node at the top of the scene, as the canvases need.
Engine::GameObject* Node(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name, true);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

// A cell: a toggle with a title and an owned mark, 160 x 120.
template <class Cell>
Cell* MakeCell(Engine::GameObject* parent) {
    Engine::GameObject* go = Node("Cell", parent);
    go->rectTransform()->set_sizeDelta({160, 120});
    auto* toggle = go->AddComponent<Engine::UI::Toggle>();
    // Sets the off state without raising the toggle's change event.
    toggle->SetIsOnWithoutNotify(false);
    auto* title = Node("Title", go)->AddComponent<Engine::UI::Text>();
    Engine::GameObject* owned = Node("Owned", go);
    auto* cell = go->AddComponent<Cell>();
    cell->_toggle = toggle;
    // The two cell types name the same two parts differently, so the choice is made at compile
    // time. A type with _titleLabel must also have _ownedObject; any other must have
    // _bulletSkinName and _ownObject, or the build fails.
    if constexpr (requires { cell->_titleLabel; }) {
        cell->_titleLabel = title;
        cell->_ownedObject = owned;
    } else {
        cell->_bulletSkinName = title;
        cell->_ownObject = owned;
    }
    return cell;
}

// A page under a canvas, inactive: a snapping strip whose content lays its cells out in a row, with
// one cell (the template) placed.
struct Page {
    // Plain pointers into the scene, which do not own their objects. A null root means that no
    // page has been built yet, and OpenPage tests for that before destroying one.
    Engine::GameObject* root = nullptr;
    Engine::GameObject* window = nullptr;
    Engine::GameObject* cells = nullptr;
};

template <class Window, class Cell>
Page MakePage() {
    Page page;
    page.root = Node("Canvas", nullptr);
    page.root->AddComponent<Engine::UI::Canvas>();
    page.window = Node("Window", page.root);
    // Switched off before the page component is added and wired, so the page is first enabled by
    // the caller's SetActive(true), with its fields already set.
    page.window->SetActive(false);
    Engine::GameObject* strip = Node("Strip", page.window);
    strip->rectTransform()->set_sizeDelta({1000, 140});
    page.cells = Node("Cells", strip);
    page.cells->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto* scroll = strip->AddComponent<Engine::UI::ScrollRect>();
    scroll->set_content(page.cells->rectTransform());
    auto* center = strip->AddComponent<UIScrollToMiddle>();
    center->SetScrollView(scroll);
    Cell* cell = MakeCell<Cell>(page.cells);
    auto* window = page.window->AddComponent<Window>();
    // The window types have different fields, so the branch not taken must not be compiled. Only
    // the skin page is handed the centring component directly.
    if constexpr (std::is_same_v<Window, UIArsenal>) {
        window->_weaponsParent = page.cells->transform();
        window->_weaponButtonPrefab = cell;
    } else {
        window->_bulletSaleGrid = page.cells->transform();
        window->_bulletItem = cell;
        window->_rectCenter = center;
    }
    return page;
}

int ShownCells(const Page& page) {
    int shown = 0;
    for (int i = 0; i < page.cells->transform()->childCount(); ++i)
        shown += page.cells->transform()->GetChild(i)->gameObject()->activeSelf();
    return shown;
}

template <class Window, class Cell>
void OpenPage(benchmark::State& state) {
    StartHub();
    Page page;
    for (auto _ : state) {
        state.PauseTiming();
        // The old page is destroyed at once and off the clock; otherwise its 500 cells would still
        // be in the scene during the timed frame.
        if (page.root) Engine::DestroyImmediate(page.root);
        page = MakePage<Window, Cell>();
        state.ResumeTiming();
        page.window->SetActive(true);
        Engine::Step(kFrame);
    }
    // Looks at the page left by the last iteration. A page that listed too few items would look
    // fast, so the result is marked as an error instead.
    if (ShownCells(page) != kItems) state.SkipWithError("the page did not list every item");
    Engine::Reset();
}

// The baseline: the same cell template under the same row layout, copied until 500 cells stand.
template <class Cell>
void InstantiateCells(benchmark::State& state) {
    StartHub();
    Engine::GameObject* root = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        if (root) Engine::DestroyImmediate(root);
        root = Node("Canvas", nullptr);
        root->AddComponent<Engine::UI::Canvas>();
        Engine::GameObject* cells = Node("Cells", Node("Strip", root));
        cells->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        Engine::GameObject* cell = MakeCell<Cell>(cells)->gameObject();
        state.ResumeTiming();
        // Starts at 1 because the template is itself a cell in the row: 499 copies and the
        // template make 500.
        for (int i = 1; i < kItems; ++i) Engine::Instantiate(cell, cells->transform());
        Engine::Step(kFrame);
    }
    Engine::Reset();
}

template <class Window, class Cell>
void LaterFrame(benchmark::State& state, bool open) {
    StartHub();
    Page page = MakePage<Window, Cell>();
    page.window->SetActive(true);
    // Half a second of engine time (30 frames of 1/60 s) lets the opening's work finish before
    // timing. The closed case goes through it too, so both cases differ only in whether the window
    // is active.
    for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
    // Checked while the page is still open, before the closed case hides it.
    if (ShownCells(page) != kItems) state.SkipWithError("the page did not list every item");
    page.window->SetActive(open);
    for (auto _ : state) Engine::Step(kFrame);
    Engine::Reset();
}

void RegisterAll() {
    // Each opening builds a fresh page outside the timing, so these run a fixed number of times.
    const auto opening = [](auto* b) {
        // A fixed iteration count becomes part of the benchmark's name, so main looks these up
        // with "/iterations:20". Changing the count here means changing those strings too.
        b->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
    };
    // Despite the name, this leaves the iteration count to the library, so these names carry no
    // suffix.
    const auto once = [](auto* b) { b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond); };
    opening(benchmark::RegisterBenchmark("ArsenalOpening", OpenPage<UIArsenal, UIArsenalWeaponToggle>));
    opening(benchmark::RegisterBenchmark("ArsenalCells", InstantiateCells<UIArsenalWeaponToggle>));
    opening(benchmark::RegisterBenchmark("SkinsOpening", OpenPage<UIBulletSkinPage, UIBulletSkinToggle>));
    opening(benchmark::RegisterBenchmark("SkinsCells", InstantiateCells<UIBulletSkinToggle>));
    once(benchmark::RegisterBenchmark("ArsenalOpenFrame", [](benchmark::State& s) { LaterFrame<UIArsenal, UIArsenalWeaponToggle>(s, true); }));
    once(benchmark::RegisterBenchmark("ArsenalClosedFrame", [](benchmark::State& s) { LaterFrame<UIArsenal, UIArsenalWeaponToggle>(s, false); }));
    once(benchmark::RegisterBenchmark("SkinsOpenFrame", [](benchmark::State& s) { LaterFrame<UIBulletSkinPage, UIBulletSkinToggle>(s, true); }));
    once(benchmark::RegisterBenchmark("SkinsClosedFrame", [](benchmark::State& s) { LaterFrame<UIBulletSkinPage, UIBulletSkinToggle>(s, false); }));
}

}  // namespace

// Registration happens at run time, so it has to precede the run. The ratios come after it, since
// they read the medians the reporter has gathered by name.
int main(int argc, char** argv) {
    RegisterAll();
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "arsenal, 500 weapons: opening frame / 500 cell instantiations and a frame (medians)",
                             "ArsenalOpening/iterations:20", "ArsenalCells/iterations:20", "at most 2x");
    BenchSupport::PrintRatio(reporter, "bullet skins, 500 skins: opening frame / 500 cell instantiations and a frame (medians)",
                             "SkinsOpening/iterations:20", "SkinsCells/iterations:20", "at most 2x");
    BenchSupport::PrintRatio(reporter, "arsenal: a later frame with 500 cells / the page closed (medians)", "ArsenalOpenFrame",
                             "ArsenalClosedFrame", "at most 1.1x");
    BenchSupport::PrintRatio(reporter, "bullet skins: a later frame with 500 cells / the page closed (medians)", "SkinsOpenFrame",
                             "SkinsClosedFrame", "at most 1.1x");
    benchmark::Shutdown();
    return 0;
}
