/*
 * Fills and runs the popup for one offered weapon. The weapon has to be set before the popup is
 * enabled, because OnEnable fills the texts, the buy panel and the model from it. Buying does not
 * hide the popup directly: the amount handler gathers a close action, which the buy panel fetches
 * through OfferCloseAction and runs. Declining goes through a coroutine that waits for a dialog's
 * answer.
 */
#include "store/offers/ui/ui_one_time_offer_popup.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/audio/audio_source_extensions.hpp"
#include "framework/menu/dialogs/ui_button_dialog_popup.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/user/inventory.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "store/offers/one_time_offer_core.hpp"

namespace Store::Offer {

namespace {

void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (Engine::UI::Text* t = text.get()) t->set_text(value);
}

}  // namespace

std::function<void()> UIOneTimeOfferPopup::OfferCloseAction() const {
    if (_onClosePopup.empty()) return {};
    // Works on a copy, since an action hides the popup and OnDisable then clears _onClosePopup,
    // which would break a loop over the member itself.
    std::vector<OnClosePopup> actions = _onClosePopup;
    return [actions] {
        for (const OnClosePopup& action : actions)
            if (action) action();
    };
}

void UIOneTimeOfferPopup::Awake() {
    UIPopupWindow::Awake();
    // Hooked in Awake, not in OnEnable, because the popup can open many times and each further
    // subscription would run the handler once more per click.
    if (Engine::UI::Button* button = _arsenalButton.get())
        _buttonHooks.push_back(button->onClick.Subscribe([this] { OnGotoArsenal(); }));
    if (Engine::UI::Button* button = _closeButton.get())
        _buttonHooks.push_back(button->onClick.Subscribe([this] { OnClose(); }));
}

void UIOneTimeOfferPopup::OnEnable() {
    UIPopupWindow::OnEnable();
    WeaponDatas::WeaponData* weapon = _weapon.get();
    Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &_openSound);
    if (_minViewTime > 0.0f) StartCoroutine(ViewTimer());
    if (!weapon) return;
    if (Kestrova::UI::Menus::Buy::UIBuyPanel* panel = _buyPanel.get()) {
        panel->_oneTimeOfferPopup = this;
        panel->SetItem(weapon);
    }
    SetText(_discount, Engine::Localization::Format("DiscountPercentFormat", {weapon->Discount()}));
    SetText(_content, "TIER " + weapon->Tier() + " " + Engine::Localization::Get(weapon->Title()) + " " +
                          weapon->WeaponCategoryText());
    FillUsability();
    if (User::Profile* profile = App::User())
        _amountChanged = profile->Inventory().ItemAmountChanged.Subscribe(
            [this](ItemData*, int32_t, int32_t) { OnItemAmountChanged(); });
    ShowWeaponModel();
}

// The last usable spec ops gives the limits, each shown one higher: number 4 in region 2 reads as
// city 3, spec ops 5, and a weapon without one gives 1 and 1. The combined text needs the rifle
// category and a top region below that region, so here top region 1 passes and 2 does not.
void UIOneTimeOfferPopup::FillUsability() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    User::Profile* profile = App::User();
    LevelData* last = weapon->LastUsableSpecOps();
    RegionData* lastRegion = last ? last->Region() : nullptr;
    const int32_t lastRegionNumber = lastRegion ? lastRegion->Number() : 0;
    const int32_t city = lastRegionNumber + 1;
    const int32_t specOps = (last ? last->Number() : 0) + 1;
    const int progressTier = profile ? profile->CurrentProgressTier() : 1;
    const bool usability = weapon->WeaponCatagory() == WeaponDatas::Category::KestrovaRifle &&
                           TopRegionNumber() < lastRegionNumber;
    const bool currentCity = weapon->MaxTier() >= progressTier;
    if (Engine::UI::Text* extra = _extraInfo.get()) extra->gameObject()->SetActive(true);
    const std::string usable = Engine::Localization::Format("OneTimeOfferWeaponUsability", {city, specOps});
    const std::string current = Engine::Localization::Format("OneTimeOfferCurrentCity", {progressTier});
    if (_alwaysShowCity) {
        SetText(_usableUntilCity, usable);
        SetText(_currentCity, current);
        SetText(_thumbnailCityUsability, Engine::FormatText("City <b>{0}</b>", {city}));
        SetText(_thumbnailSpecOpsUsability, Engine::FormatText("Spec Ops <b>{0}</b>", {specOps}));
    } else if (_extraInfo) {
        SetText(_extraInfo, usability ? usable + "\n" + (currentCity ? current : std::string()) : std::string());
    }
    // Three to six units "left", drawn anew at each opening.
    SetText(_unitsLeft, Engine::Localization::Format("OneTimeOfferAmountRemaning", {Engine::Random::Range(3, 7)}));
}

void UIOneTimeOfferPopup::MakeWeaponModel() { MakeOfferWeaponModel(_weapon.get(), _weaponSlot.get(), _weaponStoreInstance); }

void UIOneTimeOfferPopup::ShowWeaponModel() {
    PresentOfferWeapon(_weapon.get(), _pendingWeapon, _weaponDownloadStatus.get(), [this] { MakeWeaponModel(); });
}

void UIOneTimeOfferPopup::Update() {
    if (WeaponDatas::WeaponData* pending = _pendingWeapon.get(); pending && pending->IsReady()) {
        // Cleared before the model is made, so that the following frames do not build it again.
        _pendingWeapon.Reset();
        MakeWeaponModel();
    }
    UIPopupWindow::Update();
}

void UIOneTimeOfferPopup::OnItemAmountChanged() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    // The subscription drops the event's arguments, so a change to another item gets here too; the
    // offered weapon's own amount decides, and at 0 nothing is gathered.
    if (!weapon || weapon->Amount() == 0) return;
    Engine::Ref<Engine::GameObject> self = gameObject();
    // Only queued here, so the popup stays up until the purchase flow ends. The action tests its
    // reference, as the object may be gone by then.
    _onClosePopup.push_back([self] {
        if (Engine::GameObject* object = self.get()) object->SetActive(false);
    });
    Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &_okSound);
    // Logged once: the accept clears the current offer.
    KestrovaAnalystics::AcceptOffer(false);
}

void UIOneTimeOfferPopup::OnGotoArsenal() {
    OnMoreInfoPressed.Invoke();
    App::GotoMenus(App::MenusScreen::Arsenal);
}

void UIOneTimeOfferPopup::OnClose() {
    if (CanDismiss()) StartCoroutine(DeclineTask());
}

Engine::IEnumerator UIOneTimeOfferPopup::DeclineTask() {
    auto* manager = Engine::FindObjectOfType<Kestrova::UI::Game::GameScreen::UIScreenManager>();
    Engine::Ref<Kestrova::UI::Menus::UIButtonDialogPopup> dialog =
        manager ? manager->GetPopup<Kestrova::UI::Menus::UIButtonDialogPopup>() : nullptr;
    if (!dialog) co_return;
    dialog->SetInfo("DialogWeaponOfferQuit", true);
    dialog->Show();
    KestrovaAnalystics::DeclineOfferAttempt();
    // The wait also ends when the dialog is gone, which is why the reference is tested again
    // before its result is read.
    co_await Engine::WaitWhile{[dialog] { return dialog && dialog->gameObject()->activeSelf(); }};
    if (!dialog || dialog->Result() != Kestrova::UI::Menus::UIButtonDialogPopup::ResultType::Cancel) co_return;
    // Only Cancel gets this far; another result leaves the popup and the discount as they were. No
    // further wait follows the hide, so the rest runs in the same step.
    gameObject()->SetActive(false);
    if (WeaponDatas::WeaponData* weapon = _weapon.get()) weapon->SetDiscount(0);
    Framework::AudioSourceExtensions::PlayOneShot(GetComponent<Engine::AudioSource>(), &_okSound);
    OnClosed.Invoke();
    KestrovaAnalystics::DeclineOffer(false);
}

Engine::IEnumerator UIOneTimeOfferPopup::ViewTimer() {
    SetCanDismiss(false);
    // Real time keeps the block at its set length even when the game's time scale is slowed or
    // stopped.
    co_await Engine::WaitForSecondsRealtime{_minViewTime};
    SetCanDismiss(true);
}

void UIOneTimeOfferPopup::OnDisable() {
    UIPopupWindow::OnDisable();
    // The actions belong to one opening; left in place, they would be handed to the panel at the
    // next offer.
    _onClosePopup.clear();
    _amountChanged = Engine::Connection();
}

}  // namespace Store::Offer
