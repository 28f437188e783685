#pragma once
// Kestrova::UI::Menus::UITutorialPopup: the menus' session entry and the menu tutorial, one component of
// the menus scene.
//
// Session entry (OnEnteredMenus), on the component's first frame (a session start on the first visit
// of the run) and on every App::SessionStarted (a session start): unless a special level was just
// finished, the daily-bonus window when a prize is due (waiting until it and its gift confirmation are
// closed), then on a session start the start-up banner the hub's banners choose (waiting until it is
// closed). The finished special level is then forgotten. A visit that is no session start asks for an
// interstitial at the hub, and when none showed opens the video-bonus popup with the pending video gift.
//
// Tutorial, by the navigator's screen changes and the first region's progress (N, the Number of its top
// normal level): the hub's go-to-missions and start hints, the first special operation's dialog and
// hint, the first weapon's purchase (the balance raised to its soft price, the back button hidden until
// a weapon is chosen), the first part upgrade's hints, the wanted, biological and multi-kill dialogs and
// hints, the starter pack's dialog and the region-unlock dialog. A task started again runs beside the
// earlier one (both set the same hints); the looping ones run until the menus scene ends.
//
// Its Start runs before the navigator's (ExecutionOrder), so the first screen change is seen.
//
// Authored: "_control", "_hubScreen", "_arsenal", "_backButton", "_arsenalScreen", "_missionsScreen",
// "_upgradeScreen", the hints ("_backButtonHint", "_selectWeaponHint", "_shopWeaponHint",
// "_shopWeaponHint2", "_buyWeaponHint", "_goMissionHint", "_normalMissionHint", "_startGameHint",
// "_selectUpgradeHint", "_buyUpgradeHint", "_spcialMissionsHint", "_wantedMissionsHint",
// "_biologicalMissionsHint", "_multiKillMissionsHint"), "_upgrades" (the upgrade window's object, one
// of whose components is an IUpgradesWindow), "_dailyBonusPopup", "_videoBonusPopup",
// "_specialMissionPin", the dialog keys ("_specialDialogText", "_wantedDialogText",
// "_biologicalDialogText", "_multiKillDialogText", "_mapStarterPackText"), "_starterPack",
// "_starterPackPin", "_startupBanners", "_dialogPopup", "_buttonDialogPopup".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/menu/dialogs/ui_dialog_popup.hpp"
#include "game/player/hint_display.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"
#include "store/ui/ui_video_bonus_popup.hpp"
#include "ui/framework/navigation/startup_windows.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"
#include "ui/menus/mission/ui_map_mission_pin.hpp"

namespace Kestrova::UI::Menus {

class UITutorialPopup : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -10;
    // `Interstitial.Location` HUB.
    static constexpr int32_t HubLocation = 1;

    using Hint = Engine::Ref<HintDisplay>;

    static void Reflect(auto& t) {
        t.Field("_control", &UITutorialPopup::_control)
            .Field("_hubScreen", &UITutorialPopup::_hubScreen)
            .Field("_arsenal", &UITutorialPopup::_arsenal)
            .Field("_backButton", &UITutorialPopup::_backButton)
            .Field("_arsenalScreen", &UITutorialPopup::_arsenalScreen)
            .Field("_missionsScreen", &UITutorialPopup::_missionsScreen)
            .Field("_upgradeScreen", &UITutorialPopup::_upgradeScreen)
            .Field("_backButtonHint", &UITutorialPopup::_backButtonHint)
            .Field("_selectWeaponHint", &UITutorialPopup::_selectWeaponHint)
            .Field("_shopWeaponHint", &UITutorialPopup::_shopWeaponHint)
            .Field("_shopWeaponHint2", &UITutorialPopup::_shopWeaponHint2)
            .Field("_buyWeaponHint", &UITutorialPopup::_buyWeaponHint)
            .Field("_goMissionHint", &UITutorialPopup::_goMissionHint)
            .Field("_normalMissionHint", &UITutorialPopup::_normalMissionHint)
            .Field("_startGameHint", &UITutorialPopup::_startGameHint)
            .Field("_selectUpgradeHint", &UITutorialPopup::_selectUpgradeHint)
            .Field("_buyUpgradeHint", &UITutorialPopup::_buyUpgradeHint)
            .Field("_upgrades", &UITutorialPopup::_upgrades)
            .Field("_dailyBonusPopup", &UITutorialPopup::_dailyBonusPopup)
            .Field("_videoBonusPopup", &UITutorialPopup::_videoBonusPopup)
            .Field("_specialMissionPin", &UITutorialPopup::_specialMissionPin)
            .Field("_specialDialogText", &UITutorialPopup::_specialDialogText)
            .Field("_spcialMissionsHint", &UITutorialPopup::_spcialMissionsHint)
            .Field("_wantedDialogText", &UITutorialPopup::_wantedDialogText)
            .Field("_wantedMissionsHint", &UITutorialPopup::_wantedMissionsHint)
            .Field("_biologicalDialogText", &UITutorialPopup::_biologicalDialogText)
            .Field("_biologicalMissionsHint", &UITutorialPopup::_biologicalMissionsHint)
            .Field("_multiKillDialogText", &UITutorialPopup::_multiKillDialogText)
            .Field("_multiKillMissionsHint", &UITutorialPopup::_multiKillMissionsHint)
            .Field("_starterPack", &UITutorialPopup::_starterPack)
            .Field("_starterPackPin", &UITutorialPopup::_starterPackPin)
            .Field("_mapStarterPackText", &UITutorialPopup::_mapStarterPackText)
            .Field("_startupBanners", &UITutorialPopup::_startupBanners)
            .Field("_dialogPopup", &UITutorialPopup::_dialogPopup)
            .Field("_buttonDialogPopup", &UITutorialPopup::_buttonDialogPopup);
    }

    // The first special operation may be played: the region map's one rule.
    static bool CanPlayFirstSpecOps();
    // "DialogComingSoon" when the profile has fewer than regionNumber + 1 regions, else "DialogCity<n>"
    // with n = regionNumber + 1.
    static std::string GetUnlockText(int32_t regionNumber);
    // Some owned weapon has an upgraded part.
    static bool HasMadeAnyUpgrade();
    // True for the first menus visit of the run; reset with the engine.
    static bool isFirstTime;

    void Start() override;
    void OnDestroy() override;

    Engine::Ref<UIControl> _control;
    Engine::Ref<UIScreen> _hubScreen;
    Engine::Ref<Arsenal::UIArsenal> _arsenal;
    Engine::Ref<Engine::GameObject> _backButton;
    Engine::Ref<UIScreen> _arsenalScreen, _missionsScreen, _upgradeScreen;
    Hint _backButtonHint, _selectWeaponHint, _shopWeaponHint, _shopWeaponHint2, _buyWeaponHint, _goMissionHint, _normalMissionHint,
        _startGameHint, _selectUpgradeHint, _buyUpgradeHint;
    Engine::Ref<Engine::GameObject> _upgrades;
    Engine::Ref<UIDailyBonusPopup> _dailyBonusPopup;
    Engine::Ref<UIVideoBonusPopup> _videoBonusPopup;
    Engine::Ref<UIMapMissionPin> _specialMissionPin;
    std::string _specialDialogText;
    Hint _spcialMissionsHint;
    bool _shownSpecialMissionDialog = false;
    std::string _wantedDialogText;
    Hint _wantedMissionsHint;
    bool _shownWantedMissionDialog = false;
    std::string _biologicalDialogText;
    Hint _biologicalMissionsHint;
    bool _shownbiologicalMissionDialog = false;
    std::string _multiKillDialogText;
    Hint _multiKillMissionsHint;
    bool _shownmultiKillMissionDialog = false;
    Engine::Ref<Store::StoreItemPackData> _starterPack;
    Engine::Ref<Engine::GameObject> _starterPackPin;
    std::string _mapStarterPackText;
    Engine::Ref<Store::Offer::StartupBanner::UI::UIStartupBannerPopup> _startupBanners;
    Engine::Ref<UIDialogPopup> _dialogPopup;
    Engine::Ref<UIButtonDialogPopup> _buttonDialogPopup;

private:
    // A repetition mission's tutorial: its dialog key, hint, shown flag, repetition index and the
    // profile flag it sets (none for the biological one).
    struct Repetition {
        const std::string* dialogKey;
        Hint* hint;
        bool* shown;
        int index;
        bool User::Profile::*profileFlag;
    };

    Engine::IEnumerator OnEnteredMenus(bool isSessionStart);
    Engine::IEnumerator ShowInterstitial();
    void ShowPrizeWindow();
    void OnScreenChanged(UIScreen* screen);
    // Starts the first of the map's tutorials whose gate is open; answers whether one started.
    bool StartMapTutorial();

    Engine::IEnumerator NormalMission();
    Engine::IEnumerator SpecialMission();
    Engine::IEnumerator RepetitionMission(Repetition task);
    Engine::IEnumerator ShowStarterPackDialog();
    Engine::IEnumerator NotifyRegionUnlock();
    Engine::IEnumerator BuyUpgrades();
    Engine::IEnumerator BuyWeapon();

    // Shows the dialog popup with the key and waits while it stays active.
    Engine::IEnumerator ShowDialog(const std::string& key);
    IUpgradesWindow* Upgrades() const;

    bool _hasUpgraded = false;
    std::vector<Engine::Connection> _listeners;
};

}  // namespace Kestrova::UI::Menus
