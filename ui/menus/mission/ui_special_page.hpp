#pragma once
// Kestrova::UI::Menus::UISpecialPage: the special-operations page, a strip of the special levels of the region
// concerned and its neighbours (groups of five, each headed by a name pin; level j of the strip list
// sits at strip index j + j / 5 + 1, items 250 units apart). In start mode (the map window opens it for
// an uncompleted special level) the strip slides to the level, its pin plays "Goin", and continue
// plays the level through EndPageCallBack. In after-game mode (the menus entered at Special after a
// special mission) it slides to the level just played; when it was won the pin plays "pass" and greys,
// the strip slides on to the next level, which plays "next", and continue shows the map.
//
// The page runs only while the remote record "SpecialPage" says `ShowSpecialLevelAnimation` (true by
// default). Leaving the page drops every EndPageCallBack handler, so a later continue starts nothing
// until the map window adds a new one.
//
// Authored: "_levelDesc", "_grid", "_specialItem", "_specialItemName", "_lockMaterial",
// "_moveAnimTime" (0.2 s), "_menus", "_taskScreen", "_continueBtn", "_maskAn".
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "ui/framework/navigation/startup_windows.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/menus/mission/special_animator_event.hpp"

namespace Kestrova::UI::Menus {

class UISpecialPage : public HVFramework::Menu::UIWindow, public ISpecialPageStartup {
public:
    struct UISpecialPageConfig {
        static constexpr const char* RemoteKey = "SpecialPage";
        bool ShowSpecialLevelAnimation = true;
        static UISpecialPageConfig Default() { return {}; }
    };

    // Strip spacing in units, and the slide's length in seconds.
    static constexpr float ItemSpacing = 250.0f;
    static constexpr float SlideTime = 0.5f;

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_levelDesc", &UISpecialPage::_levelDesc)
            .Field("_grid", &UISpecialPage::_grid)
            .Field("_specialItem", &UISpecialPage::_specialItem)
            .Field("_specialItemName", &UISpecialPage::_specialItemName)
            .Field("_lockMaterial", &UISpecialPage::_lockMaterial)
            .Field("_moveAnimTime", &UISpecialPage::_moveAnimTime)
            .Field("_menus", &UISpecialPage::_menus)
            .Field("_taskScreen", &UISpecialPage::_taskScreen)
            .Field("_continueBtn", &UISpecialPage::_continueBtn)
            .Field("_maskAn", &UISpecialPage::_maskAn);
        t.Method("Continue", &UISpecialPage::Continue);
    }

    static UISpecialPageConfig Config();
    static bool Enabled() { return Config().ShowSpecialLevelAnimation; }
    bool PageEnabled() const override { return Enabled(); }

    bool SelectMissionStartOrOff() const { return _selectMissionStartOrOff; }
    // Stores the mode and redraws the page.
    void SetSelectMissionStartOrOff(bool value) override;
    Engine::Event<SpecialLevelData*> EndPageCallBack;

    void Continue();
    void UpdateUI();

    int32_t CurrentLevel = -1;
    int32_t NextLevel = 0;
    const std::string& LockMaterail() const { return _lockMaterial; }
    const std::vector<Engine::Ref<Engine::GameObject>>& SpecialItemList() const { return _specialItemList; }
    Engine::Transform* Grid() const { return _grid.get(); }
    // The strip index of level j of the strip list.
    static int32_t StripIndex(int32_t j) { return j + j / 5 + 1; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::IEnumerator Slide(float delay, float x, std::function<void()> done);
    void StartAnimation();
    void AfterGameStep();
    void NextLevelSlide();
    void ShowContinue();
    void PlayMask();
    void Animate(Engine::GameObject* item, const char* trigger);
    SpecialAnimatorEvent* EventsOf(Engine::GameObject* item) const;

    Engine::Ref<Engine::UI::Text> _levelDesc;
    Engine::Ref<Engine::Transform> _grid;
    Engine::Ref<Engine::GameObject> _specialItem;
    Engine::Ref<Engine::GameObject> _specialItemName;
    std::vector<Engine::Ref<Engine::GameObject>> _specialItemList;
    std::string _lockMaterial;
    float _moveAnimTime = 0.2f;
    Engine::Ref<UIControl> _menus;
    Engine::Ref<UIScreen> _taskScreen;
    Engine::Ref<Engine::UI::Button> _continueBtn;
    Engine::Ref<Engine::Tween> _maskAn;
    Engine::Ref<Engine::GameObject> _hasPassSpecialItem;
    Engine::Ref<Engine::GameObject> _nextSpecialItem;
    bool _selectMissionStartOrOff = false;
    // A redraw made while the page was hidden animates once the page is shown.
    bool _animationPending = false;
    std::vector<Engine::Connection> _animationHooks;
    Engine::Connection _continuePress;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UISpecialPage::UISpecialPageConfig, ShowSpecialLevelAnimation)

}  // namespace Kestrova::UI::Menus
