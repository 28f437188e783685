#pragma once
// Kestrova::UI::Menus::Mission::UIMissionTypeWindow: the campaign-map window (the "Map" screen). It shows
// the selected region as the middle page of a three-page carousel with the neighbours on the side pages,
// the region's title, progress and chapter, a row of region dots, the selected level's details, and
// either the start button or, while the level's content (the region's bundles for it, then the mission
// weapon's) is not on the device, the download button.
//
// Start checks, in order, the first that applies ending the attempt: energy below the level's cost (the
// not-enough-energy popup), a required upgrade (the required popup), a recommended upgrade (the
// recommended popup, whose start button comes back through CheckStartMission); otherwise the level
// starts through App::PlayLevel, or, for an uncompleted special level while the special-operations page is on,
// through the special-operations page. An energy rise while the not-enough-energy popup is open, after the start
// button was pressed once, runs the checks again (once the reward confirmation popup has closed).
//
// Authored: "_menus", "_specialScreen", "_specialPage", "_startupBanners", "_normalMapName",
// "_normalLevelNum", "_normalRegionCount", "_giftPopup", "_missionStartButton", "_startLine",
// "_grayMaterial", "_regionDownloadButton", "_regionDownloadText", "_notEnoughEnergy",
// "_recommendPopup", "_requiredPopup", "_levelItemCurrent", "_regionMapList", "_pageMove",
// "_previewRegionBtn", "_nextRegionBtn", "_buttonPlayEffect", "_missionDownloadStatus",
// "_regionSmallItemList", "_regionSmallItemPre", "_regionLineLeft", "_regionLineRight", and the level
// item's stepping buttons "_prevMissionBtn", "_nextMissionBtn" and the starter-pack and bottom-bar
// buttons "_starterPackBtn", "_bottomBarBtn" (the engine has no authored event bindings).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/bundles/i_bundle_downloader.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/region_data.hpp"
#include "store/ui/ui_not_enough_energy.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"
#include "ui/menus/download/ui_bundle_downloader_state_view.hpp"
#include "ui/menus/mission/mission_menu_types.hpp"
#include "ui/menus/mission/ui_level_item.hpp"
#include "ui/menus/mission/ui_map_mission_pin.hpp"
#include "ui/menus/mission/ui_region_move.hpp"
#include "ui/menus/mission/ui_special_page.hpp"
#include "ui/menus/weapon/ui_weapon_info_recommended_popup.hpp"

namespace Kestrova::UI::Menus::Mission {

class UIMissionTypeWindow : public HVFramework::Menu::UIWindow {
public:
    using Downloader = HVFramework::Core::AssetBundles::IBundleDownloader;
    // Makes the downloader of the content a level still needs (its region's bundles, then the mission
    // weapon's). The default goes to the hub's bundle manager.
    using ContentDownloaderMaker = std::function<std::shared_ptr<Downloader>(const LevelData& level, const WeaponDatas::WeaponData* weapon)>;

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_menus", &UIMissionTypeWindow::_menus)
            .Field("_specialScreen", &UIMissionTypeWindow::_specialScreen)
            .Field("_specialPage", &UIMissionTypeWindow::_specialPage)
            .Field("_startupBanners", &UIMissionTypeWindow::_startupBanners)
            .Field("_normalMapName", &UIMissionTypeWindow::_normalMapName)
            .Field("_normalLevelNum", &UIMissionTypeWindow::_normalLevelNum)
            .Field("_normalRegionCount", &UIMissionTypeWindow::_normalRegionCount)
            .Field("_giftPopup", &UIMissionTypeWindow::_giftPopup)
            .Field("_missionStartButton", &UIMissionTypeWindow::_missionStartButton)
            .Field("_startLine", &UIMissionTypeWindow::_startLine)
            .Field("_grayMaterial", &UIMissionTypeWindow::_grayMaterial)
            .Field("_regionDownloadButton", &UIMissionTypeWindow::_regionDownloadButton)
            .Field("_regionDownloadText", &UIMissionTypeWindow::_regionDownloadText)
            .Field("_notEnoughEnergy", &UIMissionTypeWindow::_notEnoughEnergy)
            .Field("_recommendPopup", &UIMissionTypeWindow::_recommendPopup)
            .Field("_requiredPopup", &UIMissionTypeWindow::_requiredPopup)
            .Field("_levelItemCurrent", &UIMissionTypeWindow::_levelItemCurrent)
            .Field("_regionMapList", &UIMissionTypeWindow::_regionMapList)
            .Field("_pageMove", &UIMissionTypeWindow::_pageMove)
            .Field("_previewRegionBtn", &UIMissionTypeWindow::_previewRegionBtn)
            .Field("_nextRegionBtn", &UIMissionTypeWindow::_nextRegionBtn)
            .Field("_buttonPlayEffect", &UIMissionTypeWindow::_buttonPlayEffect)
            .Field("_missionDownloadStatus", &UIMissionTypeWindow::_missionDownloadStatus)
            .Field("_regionSmallItemList", &UIMissionTypeWindow::_regionSmallItemList)
            .Field("_regionSmallItemPre", &UIMissionTypeWindow::_regionSmallItemPre)
            .Field("_regionLineLeft", &UIMissionTypeWindow::_regionLineLeft)
            .Field("_regionLineRight", &UIMissionTypeWindow::_regionLineRight)
            .Field("_prevMissionBtn", &UIMissionTypeWindow::_prevMissionBtn)
            .Field("_nextMissionBtn", &UIMissionTypeWindow::_nextMissionBtn)
            .Field("_starterPackBtn", &UIMissionTypeWindow::_starterPackBtn)
            .Field("_bottomBarBtn", &UIMissionTypeWindow::_bottomBarBtn);
        t.Method("ClickStartMission", &UIMissionTypeWindow::ClickStartMission)
            .Method("TryStartMission", &UIMissionTypeWindow::TryStartMission)
            .Method("CheckStartMission", &UIMissionTypeWindow::CheckStartMission)
            .Method("NextMission", &UIMissionTypeWindow::NextMission)
            .Method("PrevMission", &UIMissionTypeWindow::PrevMission)
            .Method("TryDownloadRegion", &UIMissionTypeWindow::TryDownloadRegion)
            .Method("OnStarterPackClicked", &UIMissionTypeWindow::OnStarterPackClicked)
            .Method("OnBottomBarClicked", &UIMissionTypeWindow::OnBottomBarClicked);
    }

    // The window created last; absent once it is gone.
    static UIMissionTypeWindow* Instance() { return _instance.get(); }
    static void SetContentDownloaderMaker(ContentDownloaderMaker maker);

    // When it has a handler, a start confirmed from the recommendation popup calls it instead of starting.
    Engine::Event<> MissionStartCall;
    // Raised just before a level is started.
    Engine::Event<> WillStartMission;

    void ClickStartMission();
    void TryStartMission();
    void CheckStartMission();
    void StartMission();
    void NextMission();
    void PrevMission();
    // Selects the neighbouring level (+1 next, -1 previous) among the selected list's unlocked and
    // completed levels, with the change-level clip; nothing without a list, on a repetition list, or
    // past either end. Shared by the mission panels.
    static void StepSelectedLevel(int direction);
    void OnMissionTypeClick(UIMapMissionPin* component);
    void OnMapValueChanged(int offset);
    void TryDownloadRegion();
    void OnStarterPackClicked();
    void OnBottomBarClicked();
    bool CanSelectPreRegion() const { return _canSelectPreMission; }
    bool CanSelectNextRegion() const { return _canSelectNextMission; }
    void UpdateUI();

    Downloader* PendingResource() const { return _pendingResource.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateLevelInfomation();
    void UpdateRegionButtons(int n);
    void UpdateRegionDots(int n);
    Engine::IEnumerator LayoutLines();
    Engine::IEnumerator SpecOpsStart();
    Engine::IEnumerator RetryWhenRewardClosed();
    void OnFilp(MoveMode mode);
    void PlayButtonClick();
    static bool SameType(std::optional<LevelData::Type> a, std::optional<LevelData::Type> b) { return a == b; }

    Engine::Ref<UIControl> _menus;
    Engine::Ref<UIScreen> _specialScreen;
    Engine::Ref<UISpecialPage> _specialPage;
    Engine::Ref<Store::Offer::StartupBanner::UI::UIStartupBannerPopup> _startupBanners;
    Engine::Ref<Engine::UI::Text> _normalMapName;
    Engine::Ref<Engine::UI::Text> _normalLevelNum;
    Engine::Ref<Engine::UI::Text> _normalRegionCount;
    Engine::Ref<UIGiftConfirmationPopup> _giftPopup;
    Engine::Ref<Engine::UI::Button> _missionStartButton;
    Engine::Ref<Engine::UI::Image> _startLine;
    std::string _grayMaterial;
    Engine::Ref<Engine::UI::Button> _regionDownloadButton;
    Engine::Ref<Engine::GameObject> _regionDownloadText;
    Engine::Ref<UINotEnoughEnergy> _notEnoughEnergy;
    Engine::Ref<Weapon::UIWeaponInfoRecommendedPopup> _recommendPopup;
    Engine::Ref<Weapon::UIWeaponInfoRecommendedPopup> _requiredPopup;
    Engine::Ref<UILevelItem> _levelItemCurrent;
    std::vector<Engine::Ref<Engine::Transform>> _regionMapList;
    Engine::Ref<UIRegionMove> _pageMove;
    Engine::Ref<Engine::UI::Button> _previewRegionBtn;
    Engine::Ref<Engine::UI::Button> _nextRegionBtn;
    Engine::Ref<Engine::UI::Image> _buttonPlayEffect;
    Engine::Ref<Kestrova::Menus::UIBundleDownloaderStateView> _missionDownloadStatus;
    Engine::Ref<Engine::Transform> _regionSmallItemList;
    Engine::Ref<Engine::GameObject> _regionSmallItemPre;
    Engine::Ref<Engine::RectTransform> _regionLineLeft;
    Engine::Ref<Engine::RectTransform> _regionLineRight;
    Engine::Ref<Engine::UI::Button> _prevMissionBtn, _nextMissionBtn, _starterPackBtn, _bottomBarBtn;
    std::vector<Engine::Ref<RegionData>> _regionList;
    int32_t _nowRegionId = 0;
    bool _canSelectPreMission = false;
    bool _canSelectNextMission = false;
    bool _isClickStartButton = false;
    std::shared_ptr<Downloader> _pendingResource;
    bool _refillWaiting = false;

    std::vector<Engine::Connection> _buttons;
    std::vector<Engine::Connection> _enabledHooks;
    Engine::Connection _downloadDone;

    static Engine::Ref<UIMissionTypeWindow> _instance;
};

}  // namespace Kestrova::UI::Menus::Mission
