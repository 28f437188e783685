/*
 * Runs one mission-mode pin: its lock and selection looks, its energy and region texts, and a
 * native ad that can take the place of a locked pin's content. Enabling hooks the ad to popups and
 * to the parent window's dismissal, then tries to load one; disabling drops the hooks and the ad.
 * LoadAd and HideAd share _nativeAd, which also tells a late load callback whether its ad is still
 * the current one.
 */
#include "ui/menus/mission/ui_main_mission_type_pin.hpp"

#include <utility>

#include "engine/app/system_info.hpp"
#include "engine/core/log.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Menus {

void UIMainMissionTypePin::SetLocked(bool locked) {
    // The two lock marks change only as a pair: if either is unset, neither is touched. The map
    // material below is set regardless.
    if (_locked && _lockText) {
        _locked->SetActive(locked);
        _lockText->SetActive(locked);
    }
    if (_mapBg) _mapBg->set_material(locked ? _lockedMaterial : std::string());
}

void UIMainMissionTypePin::SetSelected(bool selected) {
    _selected = selected;
    if (_graphy) _graphy->SetActive(selected);
    // Only a Story pin that is active in the hierarchy animates; otherwise just the flag is
    // stored.
    if (_nowType == TaskType::Story && gameObject()->activeInHierarchy()) StartCoroutine(PlayPictureTween());
}

Engine::IEnumerator UIMainMissionTypePin::PlayPictureTween() {
    // Selection and lock are read after this wait, so a SetLocked made later in the same frame
    // still counts, and several selection changes in one frame all end on the last one.
    co_await Engine::WaitForEndOfFrame{};
    if (!_mapBgTween) co_return;
    if (_selected && !Locked())
        _mapBgTween->PlayForward();
    else
        _mapBgTween->Rewind();
}

// The last two arguments are ignored. Story shows the energy passed in, such as "7/10" for 7 and
// 10; WorldMission ignores it and asks the tournament manager; Pvp and Pve change nothing.
void UIMainMissionTypePin::SetValue(int currentEnergy, int maxEnergy, const std::string& regionName, bool, int) {
    switch (_nowType) {
        case TaskType::Story: {
            if (_energyNum) _energyNum->set_text(std::to_string(currentEnergy) + "/" + std::to_string(maxEnergy));
            if (_cityName) _cityName->set_text(regionName);
            const User::Profile* profile = App::User();
            const RegionData* region = profile ? profile->Regions().Selected() : nullptr;
            if (_mapBg && region) _mapBg->set_texture(region->RegionPreviewPortrait());
            break;
        }
        case TaskType::WorldMission:
            if (const Hub::ITournamentManager* tournament = App::TournamentManager(); tournament && _energyNum)
                _energyNum->set_text(std::to_string(tournament->Energy()) + "/" + std::to_string(tournament->MaxEnergy()));
            break;
        case TaskType::Pvp:
        case TaskType::Pve:
            break;
    }
}

void UIMainMissionTypePin::OnEnable() {
    if (_control) {
        // A popup takes the ad away and its dismissal requests a new one. The connections are kept
        // so that OnDisable can drop them together.
        _adHooks.push_back(_control->PopupShowed.Subscribe([this] { HideAd(); }));
        _adHooks.push_back(_control->PopupDismissed.Subscribe([this] { LoadAd(); }));
    }
    if (_parentWindow) _adHooks.push_back(_parentWindow->WillDismiss.Subscribe([this](HVFramework::Menu::UIWindow*) { HideAd(); }));
    LoadAd();
}

void UIMainMissionTypePin::OnDisable() {
    // Hooks go first, so a popup closing afterwards cannot load an ad into a disabled pin.
    _adHooks.clear();
    HideAd();
}

void UIMainMissionTypePin::LoadAd() {
    const std::string& model = Engine::SystemInfo::deviceModel();
    const std::string& os = Engine::SystemInfo::operatingSystem();
    // Both are plain substring tests, and a match skips ads on that device altogether.
    if (model.find("Xiaomi") != std::string::npos && (os.find("26") != std::string::npos || os.find("27") != std::string::npos)) return;
    const Hub::IAdsControl* ads = App::Ads();
    // The ad rules allow native ads now, and the native-ads service is up to serve one.
    if (!ads || !ads->CanShowNative() || !Platform::CurrentNativeAds().Available() || !Locked() || !_enableNativeAd) return;
    // LoadAd can run again with no HideAd between, so the ad still held is disposed before it is
    // replaced.
    if (_nativeAd) _nativeAd->Dispose();
    _nativeAd = Platform::CurrentNativeAds().Create(_nativePlacementId);
    _nativeAd->RegisterGameObject(gameObject()->name());
    // The callback is handed to the ad itself; a shared pointer captured there could keep the ad
    // alive through its own callback.
    std::weak_ptr<Platform::NativeAd> ad = _nativeAd;
    Platform::NativeAd::Callbacks callbacks;
    callbacks.loaded = [this, ad] {
        std::shared_ptr<Platform::NativeAd> loaded = ad.lock();
        // An ad that was replaced or hidden while loading fails this test, so it cannot cover the
        // mission content.
        if (!loaded || loaded != _nativeAd) return;
        _nativeAdLoaded = true;
        if (_nativeGroup) _nativeGroup->SetActive(true);
        if (_missionGroup) _missionGroup->SetActive(false);
        std::vector<std::string> clickables;
        // Clickable parts are registered by object name, and only those the layout has set.
        if (_mediaView) clickables.push_back(_mediaView->name());
        if (_callToActionButton) clickables.push_back(_callToActionButton->gameObject()->name());
        loaded->RegisterClickables(clickables);
        Engine::Debug::Log("Native Ad Loaded");
        if (_adChoices) _adChoices->SetActive(true);
        if (_advertiserName) _advertiserName->set_text(loaded->AdvertiserName());
        if (_callToActionText) _callToActionText->set_text(loaded->CallToActionText());
    };
    // Set before Load, so that a load which finishes at once still finds its callback.
    _nativeAd->SetCallbacks(std::move(callbacks));
    _nativeAd->Load();
}

void UIMainMissionTypePin::HideAd() {
    if (_nativeGroup) _nativeGroup->SetActive(false);
    if (_missionGroup) _missionGroup->SetActive(true);
    _nativeAdLoaded = false;
    if (_nativeAd) _nativeAd->Dispose();
    // Clearing the pointer makes a load callback that arrives later return early.
    _nativeAd = nullptr;
}

void UIMainMissionTypePin::OnPointerDown(Engine::UI::PointerEventData&) {
    // Despite its name, the object follows the press: on at pointer down, off at pointer up.
    if (_onHoverObject) _onHoverObject->SetActive(true);
}

void UIMainMissionTypePin::OnPointerUp(Engine::UI::PointerEventData&) {
    if (_onHoverObject) _onHoverObject->SetActive(false);
}

}  // namespace Kestrova::UI::Menus
