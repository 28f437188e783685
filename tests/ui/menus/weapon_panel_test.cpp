/*
 * Checks the weapon panels against small JSON-described weapons and levels: the info rows with
 * their upgrade previews, the statistic rows that compare a weapon with a requirement, the
 * category and tier rows, and the mission grid with its scrolling. Each test builds a node tree,
 * fills the components' authored fields by hand, then drives them through their public calls and
 * reads label texts and active flags back. Where a component reads its fields on activation, the
 * tree is built under an inactive node and switched on last. The steps inside a test share state,
 * so later expectations depend on what earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "game/state/app/app.hpp"
#include "tests/ui/menus/weapon_view_fixture.hpp"
#include "ui/menus/mission/ui_mission_weapon_recommended.hpp"
#include "ui/menus/weapon/ui_weapon_comparers.hpp"
#include "ui/menus/weapon/ui_weapon_info.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended.hpp"

using namespace Kestrova::UI::Menus::Weapon;
using Kestrova::UI::Menus::Mission::UIMissionWeaponRecommended;
using WeaponDatas::Category;
using WeaponDatas::Param;

namespace {

// Members of a weapon description without the outer braces, which Weapon() adds. The numbers feed
// the expected texts: zoom starts at 8 and the two scope levels add 4 and 2, damage starts at 120
// and the single muzzle level adds 30. Changing a bias here means changing the texts expected
// below.
constexpr const char* kRifle = R"("_catagory": 1, "_baseParams": {"_level": 1, "_damage": 120, "_range": 300, "_stability": 40,
    "_clipSize": 5, "_reloadTime": 2, "_maxZoom": 8, "_partPrefabs": [{"_name": "Scope", "_prefabName": "PanelScope"}]},
  "_partsUpgrades": [
    {"_name": "Scope", "_title": "T", "_uniqueId": "_scope", "_upgrades": [
      {"_level": 1, "_maxZoom": {"_bias": 4}, "_storeInfo": {"_softCurrencyCost": 10}},
      {"_level": 1, "_maxZoom": {"_bias": 2}, "_storeInfo": {"_softCurrencyCost": 20}}]},
    {"_name": "Muzzle", "_title": "T", "_uniqueId": "_muzzle", "_upgrades": [
      {"_level": 1, "_damage": {"_bias": 30}, "_storeInfo": {"_softCurrencyCost": 10}}]}])";

// Adds a builder for info rows to the shared weapon fixture; the other tests build their comparer
// rows inline.
class WeaponPanelTest : public WeaponViewTests::WeaponViewTest {
protected:
    // Keeps the two labels beside the row, so a test can read them without searching the tree.
    struct Row {
        UIWeaponInfoParam* row;
        Engine::UI::Text* value;
        Engine::UI::Text* upgrade;
    };
    // Both labels become children of the row's own node, and "FmtPlain" makes them print the bare
    // number, so 120 reads "120".
    Row MakeRow(Engine::GameObject* parent, Param type) {
        Engine::GameObject* node = Node("Row", parent);
        Row r{node->AddComponent<UIWeaponInfoParam>(), Label("Value", node), Label("Upgrade", node)};
        r.row->Setup(type, "FmtPlain", r.value, r.upgrade);
        return r;
    }
};

TEST_F(WeaponPanelTest, RowsShowTheCurrentValueAndThePreviewOrFullUpgradeValue) {
    Engine::Localization::Set("TitleFull", "FULL");
    Engine::Localization::Set("TitleNext", "NEXT");
    WeaponDatas::WeaponData* rifle = Weapon("PanelRifle", kRifle);
    Engine::GameObject* panelObject = Node("Panel");
    // The panel stays inactive until its fields, rows and weapon are in place, so its first
    // activation already finds them all.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<UIWeaponInfo>();
    Engine::GameObject* info = Node("Info", panelObject);
    // The rows hang below the content node and are not handed to the panel, which leaves it to
    // collect them itself; the size check further down relies on that.
    const Row damage = MakeRow(info, Param::Damage);
    const Row zoom = MakeRow(info, Param::MaxZoom);
    panel->_info = info;
    panel->_infoTitle = Label("Title", panelObject);
    panel->_maxKey = "TitleFull";
    panel->_upgradeKey = "TitleNext";
    panel->SetSelectedWeapon(rifle);
    panelObject->SetActive(true);

    EXPECT_EQ(damage.value->text(), "120");
    EXPECT_EQ(zoom.value->text(), "8");
    EXPECT_EQ(panel->_infoTitle->text(), "NEXT");
    EXPECT_EQ(panel->WeaponParams().size(), 2u) << "rows below the panel are collected when none are authored";

    // The name matches the part's "_name" in the description. The preview counts the next level
    // alone, so zoom reads 8 + 4 = 12, without the second level's 2.
    panel->SetSelectedUpgradePartName("Scope");
    EXPECT_EQ(zoom.upgrade->text(), "12") << "the scope's next level";
    EXPECT_TRUE(zoom.upgrade->gameObject()->activeSelf());
    EXPECT_FALSE(damage.upgrade->gameObject()->activeSelf()) << "the scope leaves the damage as it is";

    panel->SetSelectedUpgradePartName("");
    panel->SetShowMaxUpgrades(true);
    EXPECT_EQ(panel->_infoTitle->text(), "FULL");
    // With full upgrades the biases of all levels add up: damage 120 + 30 = 150 and zoom 8 + 4 + 2
    // = 14. The damage text is checked although its label is hidden, since the text is written
    // whether or not the label is active.
    EXPECT_EQ(damage.upgrade->text(), "150");
    EXPECT_EQ(zoom.upgrade->text(), "14");
    EXPECT_FALSE(damage.upgrade->gameObject()->activeSelf()) << "a label an earlier preview hid stays hidden";

    panel->SetSelectedWeapon(nullptr);
    EXPECT_FALSE(info->activeSelf()) << "without a weapon the content hides";
}

// One row is reused for all cases, so each pass has to set every input that the previous one may
// have changed.
TEST_F(WeaponPanelTest, StatisticRowsJudgeTheWeaponAgainstTheRequirement) {
    Engine::GameObject* node = Node("Stat");
    auto* row = node->AddComponent<UIWeaponInfoParamComparer>();
    row->_OkIcon = Node("Ok", node);
    row->_recommendedIcon = Node("Recommended", node);
    row->_requiredIcon = Node("Required", node);
    row->_parameterLabel = Label("Value", node);
    row->_parameterText = "FmtPlain";
    // A case gives one parameter, both values, whether a miss blocks, and the expected outcome.
    // The status is compared for shown rows alone.
    struct Case {
        Param param;
        float current, required;
        bool blocking;
        bool shown;
        WeaponParamStatus status;
    };
    // Damage counts as met from equality upwards, so 150 against 150 is Ok while 120 against 150
    // is a miss. Reload time runs the other way and equality does not meet it: 2 against 2 is
    // Recommended, 1.5 against 2 is Ok. The blocking flag decides whether a miss reads Required or
    // Recommended, and a requirement of 0 hides the row.
    const Case cases[] = {
        {Param::Damage, 120, 150, true, true, WeaponParamStatus::Required},
        {Param::Damage, 120, 150, false, true, WeaponParamStatus::Recommended},
        {Param::Damage, 150, 150, true, true, WeaponParamStatus::Ok},
        {Param::Damage, 120, 0, true, false, WeaponParamStatus::Ok},
        {Param::ReloadTime, 2, 2, false, true, WeaponParamStatus::Recommended},
        {Param::ReloadTime, 1.5f, 2, false, true, WeaponParamStatus::Ok},
        // A stored 0 reads as "not set": the reciprocal of the largest float is no requirement.
        {Param::ReloadTime, 2, 0, false, false, WeaponParamStatus::Ok},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since all cases share the same expectation lines.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.param)) + " " + std::to_string(c.current) + " vs " +
                     std::to_string(c.required));
        row->_paramType = c.param;
        WeaponDatas::Params current, required;
        // The parameter not under test is set to 0 on both sides, so the outcome comes from the
        // tested one alone.
        current._damage = c.param == Param::Damage ? c.current : 0;
        required._damage = c.param == Param::Damage ? c.required : 0;
        current._reloadTime = c.param == Param::ReloadTime ? c.current : 0;
        required._reloadTime = c.param == Param::ReloadTime ? c.required : 0;
        // An earlier case may have hidden the node, so it is shown again before the row decides
        // anew.
        node->SetActive(true);
        row->SetParams(&current, &required, c.blocking, nullptr);
        EXPECT_EQ(node->activeSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(row->Status(), c.status);
        // The label shows the required value, not the weapon's own: 150 for damage even when the
        // weapon has 120.
        EXPECT_EQ(row->_parameterLabel->text(), c.param == Param::Damage ? "150" : "2");
        // Exactly one of the three icons is active, the one matching the status.
        EXPECT_EQ(row->_OkIcon->activeSelf(), c.status == WeaponParamStatus::Ok);
        EXPECT_EQ(row->_requiredIcon->activeSelf(), c.status == WeaponParamStatus::Required);
        EXPECT_EQ(row->_recommendedIcon->activeSelf(), c.status == WeaponParamStatus::Recommended);
    }
}

TEST_F(WeaponPanelTest, CategoryRowsShowOnlyListedCategoriesAndTheLastLacksItsJoint) {
    WeaponDatas::WeaponData* rifle = Weapon("GridRifle", kRifle);
    Engine::GameObject* root = Node("Grid");
    std::vector<UIWeaponInfoComparer*> rows;
    for (Category c : {Category::KestrovaRifle, Category::AssaultRifle, Category::Pistol}) {
        Engine::GameObject* node = Node("Category", root);
        auto* row = node->AddComponent<UIWeaponInfoComparer>();
        row->_catagory = c;
        row->_orObject = Node("Or", node);
        rows.push_back(row);
    }
    Engine::GameObject* tierNode = Node("Tier", root);
    auto* tier = tierNode->AddComponent<UIWeaponTierComparer>();
    tier->_labelMaxTier = Label("Label", tierNode);
    // The same values serve as current and required below, so the outcome depends on the category
    // list and the tier flag, not on statistics.
    const WeaponDatas::Params& params = rifle->UpgradeParams();

    UIWeaponInfoRecommended::UpdateInfoGrid(root->transform(), params, params, {Category::KestrovaRifle, Category::AssaultRifle},
                                            nullptr, *rifle, true, true, 4);
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[0]->_orObject->activeSelf());
    EXPECT_FALSE(rows[1]->_orObject->activeSelf()) << "the last row shown ends the list";
    EXPECT_EQ(rows[0]->Status(), WeaponParamStatus::Ok) << "the rifle's own category is allowed";
    EXPECT_EQ(tier->_labelMaxTier->text(), "R4");

    // Same grid, but with a list that leaves out the rifle's category and with the tier flag off:
    // the pistol row turns to Required and the tier row hides.
    UIWeaponInfoRecommended::UpdateInfoGrid(root->transform(), params, params, {Category::Pistol}, nullptr, *rifle, true,
                                            false, 4);
    EXPECT_EQ(rows[2]->Status(), WeaponParamStatus::Required);
    EXPECT_FALSE(tierNode->activeSelf());
    UIWeaponInfoRecommended::UpdateInfoGrid(root->transform(), params, params, {}, nullptr, *rifle, true, false, 4);
    for (auto* row : rows) EXPECT_FALSE(row->gameObject()->activeSelf()) << "no list hides every category row";
}

TEST_F(WeaponPanelTest, MissionGridScrollsFromTheFrameAfterARefreshWithMoreThanFourRows) {
    WeaponDatas::WeaponData* rifle = Weapon("MissionRifle", kRifle);
    rifle->BuyApply(1);
    App::User()->SetSelectedWeapon(rifle);
    // Four statistics are required here and five in the next level, one on each side of the limit
    // where scrolling begins.
    LevelData* four = Level("FourReq", R"("_weaponRequirements": {"_damage": 100, "_range": 100, "_stability": 10, "_clipSize": 2})");
    LevelData* five = Level("FiveReq", R"("_weaponRequirements": {"_damage": 100, "_range": 100, "_stability": 10, "_clipSize": 2, "_maxZoom": 2})");
    App::SetSelectedLevel(four);

    Engine::GameObject* block = Node("Block");
    block->SetActive(false);
    Engine::GameObject* root = Node("Rows", block);
    // All five rows exist from the start. The first level sets no zoom requirement, so its zoom
    // row does not count and four remain.
    for (Param p : {Param::Damage, Param::Range, Param::Stability, Param::ClipSize, Param::MaxZoom})
        Node("Stat", root)->AddComponent<UIWeaponInfoParamComparer>()->_paramType = p;
    Engine::GameObject* tierRow = Node("Tier", root);
    tierRow->AddComponent<UIWeaponTierComparer>();
    auto* scroll = Node("Scroll", block)->AddComponent<Engine::UI::ScrollRect>();
    auto* grid = block->AddComponent<UIMissionWeaponRecommended>();
    grid->_paramsRoot = root->transform();
    grid->_missionScrollView = scroll;
    // Set before activation, because the first refresh reads this flag.
    App::SetBlockUseWeaponTiers(false);
    block->SetActive(true);
    TestSupport::Driver::StepFrames(3);
    EXPECT_FALSE(tierRow->activeSelf()) << "weapon tiers not blocking hide the tier row";
    EXPECT_FALSE(scroll->enabled()) << "4 rows stay still";

    // Selecting a level refreshes the grid without a call from the test, but the scroll state
    // follows one frame later.
    App::SetSelectedLevel(five);
    EXPECT_FALSE(scroll->enabled()) << "the check waits for the frame after the refresh";
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(scroll->enabled()) << "5 rows scroll";

    App::SetBlockUseWeaponTiers(true);
    // The test refreshes by hand after changing the flag, then expects the tier row at once,
    // without stepping a frame.
    grid->Refresh();
    EXPECT_TRUE(tierRow->activeSelf()) << "a progress level with blocking tiers shows the tier row";

    LevelData* repetition = Level("RepeatReq", R"("_weaponRequirements": {"_damage": 100})");
    // The type is set before the level is selected, so the refresh that follows the selection
    // already sees it.
    repetition->SetLevelType(LevelData::Type::Repetition);  // as the region list marks its repetitions
    App::SetSelectedLevel(repetition);
    EXPECT_FALSE(tierRow->activeSelf()) << "a repetition level is no progress level";
}

}  // namespace
