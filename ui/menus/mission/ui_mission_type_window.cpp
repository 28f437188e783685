/*
 * Runs the mission page: a three-page region carousel, the level details and the start or download
 * button. Input handlers mostly change the selection in the profile's region list, and its events,
 * followed only while the window is enabled, lead back to UpdateUI. UpdateUI redraws the pages and
 * then calls UpdateLevelInfomation, which decides between starting and downloading. A start passes
 * the checks in TryStartMission before StartMission plays the level, directly or by way of the
 * special page.
 */
#include "ui/menus/mission/ui_mission_type_window.hpp"

#include <algorithm>
#include <cmath>

#include "engine/localization/localization.hpp"
#include "framework/bundles/composite_bundle_downloader.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_list.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/framework/widgets/small_widgets.hpp"
#include "ui/menus/mission/ui_task_region_type.hpp"

namespace Kestrova::UI::Menus::Mission {

Engine::Ref<UIMissionTypeWindow> UIMissionTypeWindow::_instance;

namespace {

// Kept in a function-local static, so it exists on first use whatever the order of static
// initialisation. It starts empty, and UpdateLevelInfomation then uses HubDownloader.
UIMissionTypeWindow::ContentDownloaderMaker& Maker() {
    static UIMissionTypeWindow::ContentDownloaderMaker maker;
    return maker;
}

// Joins the bundles of the level's region with those of the weapon, if there is one, in a single
// downloader. A null result means there is nothing to ask for, and UpdateLevelInfomation then
// offers the start button.
std::shared_ptr<HVFramework::Core::AssetBundles::IBundleDownloader> HubDownloader(const LevelData& level,
                                                                                   const WeaponDatas::WeaponData* weapon) {
    ::Bundles* bundles = App::Bundles();
    if (!bundles || !level.Region()) return nullptr;
    auto list = bundles->GetRegionBundles(*level.Region(), &level);
    if (weapon) {
        const auto weaponBundles = bundles->GetWeaponBundles(weapon);
        list.insert(list.end(), weaponBundles.begin(), weaponBundles.end());
    }
    return std::make_shared<HVFramework::Core::AssetBundles::CompositeBundleDownloader>(bundles, std::move(list));
}

User::RegionList* Regions() {
    User::Profile* profile = App::User();
    return profile ? &profile->Regions() : nullptr;
}

MenuMusic* Music() { return MenuMusic::Current(); }

}  // namespace

void UIMissionTypeWindow::SetContentDownloaderMaker(ContentDownloaderMaker maker) { Maker() = std::move(maker); }

void UIMissionTypeWindow::Awake() {
    UIWindow::Awake();
    _instance = this;
    if (_pageMove) {
        _pageMove->CanDragLeft = [this] { return CanSelectNextRegion(); };
        _pageMove->CanDragRight = [this] { return CanSelectPreRegion(); };
    }
    // A snapshot taken once, in the order of the region list. UpdateUI and OnMapValueChanged index
    // it by region number, so a region's place here has to equal its Number().
    _regionList.clear();
    if (User::RegionList* regions = Regions())
        for (RegionData* region : regions->Regions()) _regionList.emplace_back(region);

    using HVFramework::Menu::BindButton;
    _buttons.push_back(BindButton(_missionStartButton, [this] { ClickStartMission(); }));
    _buttons.push_back(BindButton(_regionDownloadButton, [this] { TryDownloadRegion(); }));
    _buttons.push_back(BindButton(_prevMissionBtn, [this] { PrevMission(); }));
    _buttons.push_back(BindButton(_nextMissionBtn, [this] { NextMission(); }));
    _buttons.push_back(BindButton(_starterPackBtn, [this] { OnStarterPackClicked(); }));
    _buttons.push_back(BindButton(_bottomBarBtn, [this] { OnBottomBarClicked(); }));
    if (_pageMove) {
        Engine::Ref<UIRegionMove> move = _pageMove;
        _buttons.push_back(BindButton(_previewRegionBtn, [move] {
            if (move) move->TurnLeft();
        }));
        _buttons.push_back(BindButton(_nextRegionBtn, [move] {
            if (move) move->TurnRight();
        }));
    }
    // The pins are bound once, to themselves and not to a page position, so the handlers stay
    // right when OnFilp reorders _regionMapList.
    for (const auto& page : _regionMapList) {
        UITaskRegionType* type = page ? page->gameObject()->GetComponent<UITaskRegionType>() : nullptr;
        if (!type) continue;
        for (const auto& pin : type->MissionPins()) {
            if (!pin || !pin->Button()) continue;
            Engine::Ref<UIMapMissionPin> bound = pin;
            _buttons.push_back(pin->Button()->onClick.Subscribe([this, bound] {
                if (bound) OnMissionTypeClick(bound.get());
            }));
        }
    }
}

void UIMissionTypeWindow::OnEnable() {
    UIWindow::OnEnable();
    if (User::RegionList* regions = Regions()) {
        _enabledHooks.push_back(regions->RegionSelectedLevelChanged.Subscribe(
            [this](RegionData&, RegionData::OptionalType type, LevelData*, LevelData*) {
                User::RegionList* list = Regions();
                // A level change in a mission type other than the selected one does not affect
                // what is drawn, so it is skipped.
                if (list && SameType(type, list->SelectedLevelType())) UpdateUI();
            }));
        _enabledHooks.push_back(regions->RegionLevelWon.Subscribe([this](RegionData&, LevelData::Type, LevelData&) { UpdateUI(); }));
        _enabledHooks.push_back(regions->RegionUnlocked.Subscribe([](RegionData&) {}));
    }
    if (User::Profile* profile = App::User())
        _enabledHooks.push_back(profile->EnergyChanged.Subscribe([this](int32_t oldValue, int32_t newValue) {
            User::RegionList* regions = Regions();
            // Picks the start up again after a refill. It needs the energy popup on screen, a
            // selected level, an earlier press of the start button and a real gain: 3 to 5 counts,
            // 5 to 3 does not. _refillWaiting keeps several gains in a row from starting several
            // waits.
            if (_notEnoughEnergy && _notEnoughEnergy->gameObject()->activeSelf() && regions && regions->SelectedLevel() &&
                newValue > oldValue && _isClickStartButton && !_refillWaiting)
                StartCoroutine(RetryWhenRewardClosed());
        }));
    if (_pageMove) _enabledHooks.push_back(_pageMove->OnFilp.Subscribe([this](MoveMode mode) { OnFilp(mode); }));
    UpdateUI();
}

void UIMissionTypeWindow::OnDisable() {
    UIWindow::OnDisable();
    // OnEnable subscribes again each time, so without this clear every further enable would add a
    // second set of handlers.
    _enabledHooks.clear();
    _downloadDone.Disconnect();
    // If the waiting coroutine does not reach its end, a flag left true would block the refill
    // retry after the next enable.
    _refillWaiting = false;
}

void UIMissionTypeWindow::PlayButtonClick() {
    if (MenuMusic* music = Music()) music->PlayButtonClick();
}

void UIMissionTypeWindow::UpdateUI() {
    User::RegionList* regions = Regions();
    RegionData* region = regions ? regions->Selected() : nullptr;
    if (!region) return;
    if (_normalMapName) _normalMapName->set_text(region->Title());

    const auto count = region->NormalLevelsData().size();
    const int done = UITaskRegionType::DoneCount(region->NormalLevels());
    // The fraction is cut off, not rounded: 2 of 3 levels give 66, so 100 appears only when all
    // are done. A region without normal levels shows 0 instead of dividing by zero.
    const int percent = count > 0 ? static_cast<int>(std::trunc(static_cast<double>(done) / static_cast<double>(count) * 100.0)) : 0;
    if (_normalLevelNum) _normalLevelNum->set_text(std::to_string(percent) + "%");
    // Region numbers start at 0 and the label at 1, so region 0 reads as chapter 1.
    if (_normalRegionCount)
        _normalRegionCount->set_text(Engine::Localization::Get("MissionChapter") + std::to_string(region->Number() + 1));

    const int n = region->Number();
    const int regionCount = static_cast<int>(_regionList.size());
    // With 5 regions, number 0 has only a next one and number 4 only a previous one.
    _canSelectNextMission = n + 1 < regionCount;
    _canSelectPreMission = n - 1 >= 0;

    // Page 0 shows the previous region, page 1 the current and page 2 the next. A page without a
    // neighbour to show is not redrawn and keeps its content.
    auto draw = [&](size_t page, RegionData* shown) {
        if (page >= _regionMapList.size() || !_regionMapList[page] || !shown) return;
        if (auto* type = _regionMapList[page]->gameObject()->GetComponent<UITaskRegionType>()) type->UpdateUI(shown);
    };
    draw(1, region);
    if (_canSelectNextMission) draw(2, _regionList[static_cast<size_t>(n + 1)].get());
    if (_canSelectPreMission) draw(0, _regionList[static_cast<size_t>(n - 1)].get());

    UpdateLevelInfomation();
    UpdateRegionButtons(n);
    UpdateRegionDots(n);
    if (gameObject()->activeInHierarchy()) StartCoroutine(LayoutLines());
}

void UIMissionTypeWindow::UpdateRegionButtons(int n) {
    // Without a selected level both buttons and _nowRegionId keep their last state.
    if (!App::SelectedLevel()) return;
    // Counted from 1, so the last region equals regionCount: with 5 regions, n = 4 gives 5 and
    // switches the next button off.
    _nowRegionId = n + 1;
    const int regionCount = static_cast<int>(_regionList.size());
    auto set = [](const Engine::Ref<Engine::UI::Button>& button, bool value) {
        if (button) button->set_interactable(value);
    };
    if (_nowRegionId == regionCount) {
        set(_nextRegionBtn, false);
        set(_previewRegionBtn, true);
    } else if (_nowRegionId == 1) {
        set(_previewRegionBtn, false);
        set(_nextRegionBtn, true);
    } else {
        set(_previewRegionBtn, true);
        set(_nextRegionBtn, true);
    }
}

void UIMissionTypeWindow::UpdateRegionDots(int n) {
    if (!_regionSmallItemList) return;
    User::RegionList* regions = Regions();
    // The dots are made only while the list is empty, so repeated redraws reuse them and just move
    // the highlight below.
    if (_regionSmallItemList->childCount() == 0 && _regionSmallItemPre && regions) {
        for (int i = 0; i < regions->Count(); ++i) {
            Engine::GameObject* dot = Engine::Instantiate(_regionSmallItemPre.get(), _regionSmallItemList.get());
            dot->SetActive(true);
            dot->transform()->set_localPosition({0, 0, 0});
            dot->transform()->set_localRotation(Engine::Quaternion::identity());
            dot->transform()->set_localScale({1, 1, 1});
        }
    }
    for (int i = 0; i < _regionSmallItemList->childCount(); ++i)
        if (auto* dot = _regionSmallItemList->GetChild(i)->gameObject()->GetComponent<UIRegionSmallItem>()) dot->SetValue(i == n);
}

// Places the two lines beside the title and the dots. It waits for the end of the frame because
// UpdateUI has just changed the title and may have created the dots, and the widths are read from
// their laid-out rects.
Engine::IEnumerator UIMissionTypeWindow::LayoutLines() {
    co_await Engine::WaitForEndOfFrame{};
    auto* dots = dynamic_cast<Engine::RectTransform*>(_regionSmallItemList.get());
    if (!dots || dots->childCount() == 0 || !_regionLineLeft || !_regionLineRight || !_normalMapName) co_return;
    constexpr float gap = 10.0f;
    const float w = dots->rect().width;
    const float x = dots->localPosition().x;
    Engine::Transform* title = _normalMapName->transform();
    const float titleWidth = dynamic_cast<Engine::RectTransform*>(title) ? dynamic_cast<Engine::RectTransform*>(title)->rect().width : 0.0f;
    Engine::Vector3 left = _regionLineLeft->localPosition();
    left.x = title->localPosition().x + titleWidth + gap;
    _regionLineLeft->set_localPosition(left);
    // The dots' x is taken as their right edge. With the title at 0 and 80 wide, and the dots at x
    // 300 and 100 wide, the line starts at 90 and is 300 - 100 - (90 + 10) = 100 wide, ending at
    // 190, one gap before the dots.
    _regionLineLeft->set_sizeDelta({x - w - (left.x + gap), _regionLineLeft->sizeDelta().y});
    Engine::Vector3 right = _regionLineRight->localPosition();
    right.x = x + gap;
    _regionLineRight->set_localPosition(right);
}

// Turns the carousel by one step by reusing its pages. For RightToLeft the first page goes to the
// end, so pages A, B, C become B, C, A and C is now in the middle; the other direction gives C, A,
// B.
void UIMissionTypeWindow::OnFilp(MoveMode mode) {
    if (!_pageMove) return;
    Engine::Transform* carousel = _pageMove->transform();
    int offset = 0;
    if (mode == MoveMode::RightToLeft) {
        if (!_regionMapList.empty() && _regionMapList[0]) _regionMapList[0]->SetAsLastSibling();
        offset = 1;
    } else {
        if (_regionMapList.size() > 2 && _regionMapList[2]) _regionMapList[2]->SetAsFirstSibling();
        offset = -1;
    }
    // Child order is what counts after the move, so the list is read back from it; slot 1 is again
    // the middle page that UpdateUI fills with the selected region. This relies on the pages being
    // the carousel's first children.
    for (size_t i = 0; i < _regionMapList.size() && static_cast<int>(i) < carousel->childCount(); ++i)
        _regionMapList[i] = carousel->GetChild(static_cast<int>(i));
    OnMapValueChanged(offset);
}

void UIMissionTypeWindow::OnMapValueChanged(int offset) {
    User::RegionList* regions = Regions();
    RegionData* region = regions ? regions->Selected() : nullptr;
    if (!region) return;
    const int target = region->Number() + offset;
    // From region 0 an offset of -1 gives -1, and the selection stays as it is.
    if (target < 0 || target >= static_cast<int>(_regionList.size()) || !_regionList[static_cast<size_t>(target)]) return;
    regions->SetSelected(_regionList[static_cast<size_t>(target)].get());
}

void UIMissionTypeWindow::OnMissionTypeClick(UIMapMissionPin* pin) {
    User::RegionList* regions = Regions();
    RegionData* region = regions ? regions->Selected() : nullptr;
    if (!pin || pin->Locked() || !region) return;
    // The index is set before the type, so anything that reacts to the type change already finds
    // the right repetition level.
    if (pin->Type() == LevelData::Type::Repetition) region->SetSelectedRepetitionIndex(pin->RepetitionIndex());
    region->SetSelectedLevelType(pin->Type());
}

// Moves the selection within the unlocked and completed levels of the current type. Repetition
// levels are chosen by their pins, so they are not stepped through here.
void UIMissionTypeWindow::StepSelectedLevel(int direction) {
    User::RegionList* regions = Regions();
    RegionData::LevelList* list = regions ? regions->SelectedLevelList() : nullptr;
    if (!list || regions->SelectedLevelType() == LevelData::Type::Repetition) return;
    const auto levels = list->UnlockedAndCompleted();
    const auto it = std::find(levels.begin(), levels.end(), regions->SelectedLevel());
    if (it == levels.end()) return;
    const auto place = it - levels.begin() + direction;
    // With 4 levels, a step forward from place 3 gives 4 and ends here, before the sound, so the
    // clip is heard only when the level really changes.
    if (place < 0 || place >= static_cast<std::ptrdiff_t>(levels.size())) return;
    if (MenuMusic* music = Music()) music->PlayChangeLevelClip();
    regions->SetSelectedLevel(*levels[static_cast<size_t>(place)]);
}

void UIMissionTypeWindow::NextMission() { StepSelectedLevel(1); }

void UIMissionTypeWindow::PrevMission() { StepSelectedLevel(-1); }

void UIMissionTypeWindow::ClickStartMission() {
    // Remembered for the energy handler in OnEnable, which retries a start only after the player
    // has asked for one.
    _isClickStartButton = true;
    TryStartMission();
}

// Checks in a fixed order: energy, then a required upgrade, then a recommended one. The first that
// fails shows its popup and ends the attempt, and the upgrade branches dismiss the other popups so
// that one remains.
void UIMissionTypeWindow::TryStartMission() {
    LevelData* level = App::SelectedLevel();
    User::Profile* profile = App::User();
    if (!level || !profile) return;
    // StartMission and a locked region both switch the button off, so this stops a second start as
    // well as a retry that arrives after the button was disabled.
    if (level->BelongsToRegion() && _missionStartButton && !_missionStartButton->interactable()) return;
    // Energy equal to the cost is enough: 5 against a cost of 5 goes on.
    if (profile->Energy() < level->EnergyCost()) {
        PlayButtonClick();
        if (_notEnoughEnergy) _notEnoughEnergy->Show();
        return;
    }
    if (profile->IsUpgradeRequired()) {
        PlayButtonClick();
        if (_notEnoughEnergy) _notEnoughEnergy->Dismiss();
        if (_recommendPopup) _recommendPopup->Dismiss();
        if (_requiredPopup) {
            _requiredPopup->SetStartMissionOnDismiss(true);
            _requiredPopup->ShowPopUp(true);
        }
        return;
    }
    if (profile->IsUpgradeRecommended()) {
        PlayButtonClick();
        if (_notEnoughEnergy) _notEnoughEnergy->Dismiss();
        if (_requiredPopup) _requiredPopup->Dismiss();
        if (_recommendPopup) _recommendPopup->ShowPopUp(false);
        return;
    }
    if (_notEnoughEnergy) _notEnoughEnergy->Dismiss();
    StartMission();
}

void UIMissionTypeWindow::CheckStartMission() {
    // Listeners of MissionStartCall take the start over, and only without them does the mission
    // start directly. The popups are dismissed here for the listener case because StartMission is
    // then not called from this method.
    if (!MissionStartCall.HasListeners()) {
        StartMission();
        return;
    }
    if (_recommendPopup) _recommendPopup->Dismiss();
    if (_requiredPopup) _requiredPopup->Dismiss();
    MissionStartCall.Invoke();
}

void UIMissionTypeWindow::StartMission() {
    LevelData* level = App::SelectedLevel();
    if (!level) return;
    // Checked again here because CheckStartMission arrives without passing through
    // TryStartMission. Levels that belong to no region are exempt.
    if (level->BelongsToRegion() && (!level->Region() || !level->Region()->IsUnlocked())) return;
    if (_recommendPopup) _recommendPopup->Dismiss();
    if (_requiredPopup) _requiredPopup->Dismiss();
    // Raised after the checks, so listeners hear only of starts that passed them, and before the
    // button is disabled and the level plays.
    WillStartMission.Invoke();
    // Stays off until UpdateLevelInfomation runs for an unlocked region.
    if (_missionStartButton) _missionStartButton->set_interactable(false);
    if (_startLine) _startLine->set_material(_grayMaterial);
    if (_buttonPlayEffect) _buttonPlayEffect->set_material(std::string());
    // An uncompleted special level goes to its own page first; the level is then played from that
    // page's end callback, not from here.
    if (level->LevelType() == LevelData::Type::Special && !level->IsCompleted() && UISpecialPage::Enabled()) {
        PlayButtonClick();
        if (gameObject()->activeInHierarchy()) StartCoroutine(SpecOpsStart());
        return;
    }
    if (MenuMusic* music = Music()) music->PlayMissionStartSound();
    App::PlayLevel(level);
}

Engine::IEnumerator UIMissionTypeWindow::SpecOpsStart() {
    if (_specialPage) {
        _specialPage->SetSelectMissionStartOrOff(true);
        // Added before the screen is shown, so the end of the page cannot come before its handler.
        _specialPage->EndPageCallBack.Add([](SpecialLevelData* level) { App::PlayLevel(level); });
    }
    if (_menus) _menus->ShowScreen(_specialScreen.get());
    co_await Engine::NextFrame{};
}

Engine::IEnumerator UIMissionTypeWindow::RetryWhenRewardClosed() {
    // Set before the first wait, so a further energy gain during the wait does not start a second
    // coroutine.
    _refillWaiting = true;
    while (_giftPopup && _giftPopup->gameObject()->activeInHierarchy() && _giftPopup->enabled()) co_await Engine::NextFrame{};
    // Cleared before the retry, so if the energy is still too low, the next gain can start a new
    // wait.
    _refillWaiting = false;
    TryStartMission();
}

// Sets the start and download buttons for one of three cases: a locked region greys out the start,
// content that is ready shows the start button, and content still to be fetched shows the download
// button in its place. A selected level outside the regions leaves all of this untouched.
void UIMissionTypeWindow::UpdateLevelInfomation() {
    LevelData* selectedLevel = App::SelectedLevel();
    if (selectedLevel && !selectedLevel->BelongsToRegion()) return;
    User::RegionList* regions = Regions();
    RegionData* region = regions ? regions->Selected() : nullptr;
    if (!region) return;
    if (!region->IsUnlocked()) {
        if (_levelItemCurrent) _levelItemCurrent->SetIsLockedPng(true);
        if (_missionStartButton) _missionStartButton->set_interactable(false);
        if (_startLine) _startLine->set_material(_grayMaterial);
        if (_buttonPlayEffect) _buttonPlayEffect->set_material(std::string());
        return;
    }
    if (_levelItemCurrent) _levelItemCurrent->SetIsLockedPng(false);
    // Undoes the disabling done by StartMission or by a locked region shown earlier.
    if (_missionStartButton) _missionStartButton->set_interactable(true);
    if (_startLine) _startLine->set_color(Engine::Color::white());
    LevelData* level = regions->SelectedLevel();
    if (!level) return;
    if (_levelItemCurrent) _levelItemCurrent->UpdateUI(level);

    ContentDownloaderMaker& maker = Maker();
    std::shared_ptr<Downloader> downloader = maker ? maker(*level, App::MissionWeapon()) : HubDownloader(*level, App::MissionWeapon());
    // No downloader at all counts the same as cached content: nothing is pending and the mission
    // can start.
    if (!downloader || downloader->IsCached()) {
        _pendingResource = nullptr;
        Engine::SetActiveIfPresent(_missionStartButton ? _missionStartButton->gameObject() : nullptr, true);
        Engine::SetActiveIfPresent(_regionDownloadButton ? _regionDownloadButton->gameObject() : nullptr, false);
        return;
    }
    // Kept for TryDownloadRegion, which caches exactly the content that was found to be absent
    // here.
    _pendingResource = std::move(downloader);
    Engine::SetActiveIfPresent(_missionStartButton ? _missionStartButton->gameObject() : nullptr, false);
    Engine::SetActiveIfPresent(_regionDownloadButton ? _regionDownloadButton->gameObject() : nullptr, true);
    const bool downloading = _missionDownloadStatus && _missionDownloadStatus->IsDownloading();
    Engine::SetActiveIfPresent(_regionDownloadText.get(), !downloading);
    // The status is reset only when idle; during a running download it keeps its bundle, so a
    // redraw does not disturb the progress shown.
    if (!downloading && _missionDownloadStatus) _missionDownloadStatus->SetSelectedBundle(nullptr);
    if (_regionDownloadButton) _regionDownloadButton->set_interactable(true);
}

void UIMissionTypeWindow::TryDownloadRegion() {
    // With nothing pending the button is out of date, and a redraw puts the right one back.
    if (!_pendingResource) {
        UpdateUI();
        return;
    }
    Engine::SetActiveIfPresent(_regionDownloadText.get(), false);
    if (_regionDownloadButton) _regionDownloadButton->set_interactable(false);
    _pendingResource->Cache();
    if (_missionDownloadStatus) {
        _missionDownloadStatus->SetSelectedBundle(_pendingResource);
        _missionDownloadStatus->gameObject()->SetActive(true);
        // The earlier subscription is dropped first, so a repeated press leaves one handler. When
        // the download is done, UpdateUI checks the content again and can bring the start button
        // back.
        _downloadDone.Disconnect();
        _downloadDone = _missionDownloadStatus->OnDownloadDone.Subscribe([this] { UpdateUI(); });
    }
}

void UIMissionTypeWindow::OnStarterPackClicked() {
    if (_startupBanners) _startupBanners->Show(Store::Offer::StartupBanner::StartupBannerType::StartPack);
}

void UIMissionTypeWindow::OnBottomBarClicked() {
    if (_menus) _menus->ShowScreen(App::MenusScreen::Spin);
}

}  // namespace Kestrova::UI::Menus::Mission
