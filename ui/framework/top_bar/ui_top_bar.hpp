#pragma once
// UITopBar: the strip over the menus and the mission screens with the player's currencies, energy (in
// slots, with the countdown to the next unit at zero), tournament energy on the tournament screen and
// the experience level.
//
// Two switches shared by every bar steer it from other subsystems (the mission runtime reaches them
// through Mission::ITopBar): Locked freezes the shown values at a snapshot of the profile taken when the
// lock was set, so that they count up to the new balance once a reward has been paid and the lock
// cleared; ViewState picks the default view (mission energy and experience) or the tournament view.
// Both, the snapshot and the rebuild request are per run: an engine reset puts them back.
//
// The shown energy and experience move towards the profile at 5 units per second of unscaled time; the
// soft currency counts through an AnimatedNumericalText added to its label. Energy changes flash their
// delta ("-1", "+2") on a label whose tweens play forward for a gain and backwards for a loss, but never
// on the first refresh after creation or after a view change. A slot leaving the shown energy plays its
// own tweens (which are expected to hide it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/system/date_time.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/framework/top_bar/animated_numerical_text.hpp"

namespace Kestrova::UI::Menus {

class UITopBar : public Engine::Behaviour {
public:
    enum class CurrentTopBarViewState : int32_t { Default = 0, Tournament = 1, Pvp = 2 };

    // The shown values, filled from the profile.
    struct Values {
        Values();
        float Energy = 0.0f;
        int64_t SoftCurrency = 0;
        float HardCurrency = 0.0f;
        float XPLevel = 0.0f;
        float XP = 0.0f;
    };

    static bool Locked();
    static void SetLocked(bool value);
    static CurrentTopBarViewState ViewState();
    static void SetViewState(CurrentTopBarViewState value);
    // The snapshot a lock holds (absent while unlocked).
    static const std::optional<Values>& LockedValues();
    // The mission runtime's face onto the two switches.
    static Mission::ITopBar& Face();
    // Puts the face in the mission runtime's hands (each run: an engine reset takes it back).
    static void InstallFace();

    // For code that builds the bar instead of a description (before the bar's object is activated).
    struct Layout {
        Engine::UI::Text* softCurrencyLabel = nullptr;
        Engine::UI::Text* hardCurrencyLabel = nullptr;
        std::vector<Engine::GameObject*> energySprites;
        Engine::UI::Text* energyRechargeTimeLabel = nullptr;
        Engine::GameObject* energyBg = nullptr;
        std::vector<Engine::GameObject*> tournamentEnergySprites;
        Engine::GameObject* tournamentEnergyGroup = nullptr;
        Engine::UI::Text* xpLevelLabel = nullptr;
        Engine::UI::Slider* xpLevelProgress = nullptr;
        std::string xpLevelText;
        std::string hardCurrencyText;
        Engine::UI::Text* energyDeltaLabel = nullptr;
        int32_t lowEnergyThreshold = 0;
        Engine::Color lowEnergyColor = Engine::Color::red();
        Engine::UI::Button* energyRechargeButton = nullptr;
        UIControl* menus = nullptr;
        UIScreen* tournamentScreen = nullptr;
        std::vector<Engine::GameObject*> defaultElements;
        Engine::GameObject* shopGroup = nullptr;
        Engine::GameObject* offsetObject1 = nullptr;
        Engine::GameObject* offsetObject2 = nullptr;
        Engine::UI::Text* offSetTime = nullptr;
    };
    void Setup(const Layout& layout);

    void ChangeTopBarViewState(CurrentTopBarViewState state);
    void OnEnergyDeltalTweenCompleted();
    void OnTournamentenergyDeltalTweenCompleted();
    void UpdateUI();

    const std::optional<Values>& Current() const { return _current; }
    AnimatedNumericalText* AnimatedSoft() const { return _animatedSoft.get(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_softCurrencyLabel", &UITopBar::_softCurrencyLabel)
            .Field("_hardCurrencyLabel", &UITopBar::_hardCurrencyLabel)
            .Field("_energySprites", &UITopBar::_energySprites)
            .Field("_energyRechargeTimeLabel", &UITopBar::_energyRechargeTimeLabel)
            .Field("_energyBg", &UITopBar::_energyBg)
            .Field("_tournamentEnergySprites", &UITopBar::_tournamentEnergySprites)
            .Field("_tournamentEnergyRechargeTimeLabel", &UITopBar::_tournamentEnergyRechargeTimeLabel)
            .Field("_tournamentEnergyBg", &UITopBar::_tournamentEnergyBg)
            .Field("_xpLevelLabel", &UITopBar::_xpLevelLabel)
            .Field("_xpLevelProgress", &UITopBar::_xpLevelProgress)
            .Field("_xpLevelText", &UITopBar::_xpLevelText)
            .Field("_hardCurrencyText", &UITopBar::_hardCurrencyText)
            .Field("_eneygyDeltaLabel", &UITopBar::_eneygyDeltaLabel)
            .Field("_tournamentEnergyDeltaLabel", &UITopBar::_tournamentEnergyDeltaLabel)
            .Field("_lowEnergyThreshold", &UITopBar::_lowEnergyThreshold)
            .Field("_lowEnergyColor", &UITopBar::_lowEnergyColor)
            .Field("_energyRechargeButton", &UITopBar::_energyRechargeButton)
            .Field("_tournamentEnergyRechargeButton", &UITopBar::_tournamentEnergyRechargeButton)
            .Field("_menus", &UITopBar::_menus)
            .Field("_defaultElements", &UITopBar::_defaultElements)
            .Field("_energyGroup", &UITopBar::_energyGroup)
            .Field("_tournamentEnergyGroup", &UITopBar::_tournamentEnergyGroup)
            .Field("_TaskScreen", &UITopBar::_TaskScreen)
            .Field("_specialScreen", &UITopBar::_specialScreen)
            .Field("_tournamentScreen", &UITopBar::_tournamentScreen)
            .Field("_openEnergyGroup", &UITopBar::_openEnergyGroup)
            .Field("_shopGroup", &UITopBar::_shopGroup)
            .Field("_offsetObject1", &UITopBar::_offsetObject1)
            .Field("_offsetObject2", &UITopBar::_offsetObject2)
            .Field("_offSetTime", &UITopBar::_offSetTime);
    }

private:
    void SetDefaultView();
    void SetTournamentView();
    // Shows, colours and (for a slot leaving) plays the slots for a shown energy.
    void UpdateEnergy(const std::vector<Engine::Ref<Engine::GameObject>>& energySprites, int32_t energy);
    Engine::IEnumerator EnergySpriteFeedback(Engine::Ref<Engine::UI::Image> energySprite);
    void Flash(Engine::UI::Text* deltaLabel, int32_t oldValue, int32_t newValue);
    void UpdateUIPercent();
    bool OnScreen(const Engine::Ref<UIScreen>& screen) const;
    static System::DateTime LocalNow();

    Engine::Ref<Engine::UI::Text> _softCurrencyLabel;
    Engine::Ref<Engine::UI::Text> _hardCurrencyLabel;
    std::vector<Engine::Ref<Engine::GameObject>> _energySprites;
    Engine::Ref<Engine::UI::Text> _energyRechargeTimeLabel;
    Engine::Ref<Engine::GameObject> _energyBg;
    std::vector<Engine::Ref<Engine::GameObject>> _tournamentEnergySprites;
    Engine::Ref<Engine::UI::Text> _tournamentEnergyRechargeTimeLabel;
    Engine::Ref<Engine::GameObject> _tournamentEnergyBg;
    Engine::Ref<Engine::UI::Text> _xpLevelLabel;
    Engine::Ref<Engine::UI::Slider> _xpLevelProgress;
    std::string _xpLevelText;
    std::string _hardCurrencyText;
    Engine::Ref<Engine::UI::Text> _eneygyDeltaLabel;
    Engine::Ref<Engine::UI::Text> _tournamentEnergyDeltaLabel;
    int32_t _lowEnergyThreshold = 0;
    Engine::Color _lowEnergyColor = Engine::Color::red();
    Engine::Ref<Engine::UI::Button> _energyRechargeButton;
    Engine::Ref<Engine::UI::Button> _tournamentEnergyRechargeButton;
    Engine::Ref<UIControl> _menus;
    std::vector<Engine::Ref<Engine::GameObject>> _defaultElements;
    Engine::Ref<Engine::GameObject> _energyGroup;
    Engine::Ref<Engine::GameObject> _tournamentEnergyGroup;
    Engine::Ref<UIScreen> _TaskScreen;
    Engine::Ref<UIScreen> _specialScreen;
    Engine::Ref<UIScreen> _tournamentScreen;
    bool _openEnergyGroup = false;
    Engine::Ref<Engine::GameObject> _shopGroup;
    Engine::Ref<Engine::GameObject> _offsetObject1;
    Engine::Ref<Engine::GameObject> _offsetObject2;
    Engine::Ref<Engine::UI::Text> _offSetTime;

    bool _offTimeOn = false;
    System::DateTime _offExpireTime;
    Engine::Color _energyNormalColor{1.0f, 0.84705883f, 0.0f, 1.0f};
    std::optional<Values> _current;
    bool _firstUpdate = true;
    Engine::Ref<AnimatedNumericalText> _animatedSoft;
    std::vector<Engine::Connection> _listeners;
};

}  // namespace Kestrova::UI::Menus

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::UITopBar::CurrentTopBarViewState>
    : detail::RangedEnumIO<Kestrova::UI::Menus::UITopBar::CurrentTopBarViewState, 2> {};
}  // namespace Engine
