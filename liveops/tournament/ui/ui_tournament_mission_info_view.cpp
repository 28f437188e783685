/*
 * Drives the tournament mission panel: label setters fill in the mission's details, and the start
 * button runs a chain of checks that ends in the tournament menu's TryStartMission. A check that
 * fails opens a panel or popup, subscribes to its outcome and returns, so the start resumes later
 * from a callback. The three connection members hold those pending subscriptions and the button
 * binding, and OnDestroy releases them.
 */
#include "liveops/tournament/ui/ui_tournament_mission_info_view.hpp"


#include <fmt/format.h>

#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "framework/menu/button_binding.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/tournament_difficulty_data.hpp"
#include "liveops/tournament/tournament_manager.hpp"
#include "liveops/tournament/ui/ui_tournament.hpp"
#include "liveops/tournament/ui/ui_tournament_menu.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "mods/kinds/point_mods.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_manager.hpp"
#include "mods/mod_owner.hpp"

namespace Kestrova::UI::Menus::Tournament {
namespace {
void SetLabel(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

IMissionStartPanel* UITournamentMissionInfoView::StartPanel() const {
    return gameObject()->GetComponent<IMissionStartPanel>();
}

void UITournamentMissionInfoView::SetMissionTitle(const std::string& text) { SetLabel(_labelMissionTitle, text); }
void UITournamentMissionInfoView::SetMissionDifficultyName(const std::string& text) { SetLabel(_labelDifficulty, text); }
void UITournamentMissionInfoView::SetMissionEnergyCost(const std::string& text) { SetLabel(_labelEnergyCost, text); }

// The target score is passed twice, as localized text for the label and as a raw number from which
// the cap bonus is worked out.
void UITournamentMissionInfoView::UpdateLevelSetting(const TournamentDifficultyData& record) {
    SetMissionScoreValue(Engine::Localization::Format(_tournamentTargetScoreKey, {record.TargetScore()}), record.TargetScore());
    SetMissionDifficultyName(Engine::Localization::Get(record.DifficultyNameKey()));
}

void UITournamentMissionInfoView::SetMissionScoreValue(const std::string& score, int32_t targetScore) {
    SetLabel(_labelScoreValue, score);
    using namespace Player::Mod;
    MoreSkullCoinsMod* mod = CheckEquippedMod<MoreSkullCoinsMod>();
    if (!mod) {
        if (_capBonusGroup) _capBonusGroup->SetActive(false);
        return;
    }
    // Only the badge's artwork depends on the mod manager and its assets. Without them the images
    // keep what they had, and the badge still appears with its number.
    if (auto* manager = dynamic_cast<ModManager*>(App::ModManager()); manager && manager->ModAssets()) {
        Asset::ModBgTextures& textures = manager->ModAssets()->GetModBgTextures();
        textures.SetModUIBg(_capBonusBg.get(), AllModModelBgs::OwenedTemp);
        for (ModItem* item : ModOwner().EquippedMods()) {
            // The icon setter needs the equipped item, not the mod, so the item is found by
            // comparing its ModInfo pointer with the mod found above.
            if (item && item->ModInfo() == mod) {
                textures.SetModUIIcon(_capBonusIcon.get(), *item);
                break;
            }
        }
    }
    if (_capBonusGroup) _capBonusGroup->SetActive(true);
    // The same product and rounding (halves to even) as the run's own cap bonus, so the badge shows it.
    const int32_t bonus = Engine::Mathf::RoundToInt(static_cast<float>(targetScore) * mod->PointMult());
    // At least two digits are shown: a target of 10 with a multiplier of 0.25 gives 2.5, which
    // rounds to 2 and reads "+ 02".
    SetLabel(_labelCapbonus, fmt::format("+ {:02}", bonus));
}

// Energy is checked before the upgrade recommendation, and each check that opens something returns
// at once. Nothing happens unless the selected level is a tournament level. Without a manager the
// energy check is skipped.
void UITournamentMissionInfoView::StartTournamentMission() {
    LevelData* level = App::SelectedLevel();
    if (!level || !level->IsTournament()) return;
    TournamentManager* manager = TournamentManager::Current();
    if (manager && manager->Energy() < level->EnergyCost()) {
        if (!_buyEnergyView) return;
        Engine::Ref<UITournamentMissionInfoView> self(this);
        // The subscription is made before the panel is shown, so its dismissal can't be missed.
        // The callback tests self before using it, because the dismissal comes at some later time.
        _buyEnergyDismiss = _buyEnergyView->WillDismiss.Subscribe([self](HVFramework::Menu::UIWindow*) {
            if (self) self->OnBuyEnergyWillDismiss();
        });
        _buyEnergyView->SetTitle(Engine::Localization::Get(_notEnoughEnergyKey));
        _buyEnergyView->ShowNotEnoughEnergy();
        return;
    }
    if (App::User() && App::User()->IsUpgradeRecommended()) {
        // If no start panel sits on this object, the recommendation can't be shown and the start
        // simply goes ahead.
        if (IMissionStartPanel* panel = StartPanel()) {
            Engine::Ref<UITournamentMissionInfoView> self(this);
            _missionStartCall = panel->MissionStartCallEvent().Subscribe([self] {
                if (self) self->TryStartTournamentMission();
            });
            panel->ShowUpgradeRecommendedPopup();
            return;
        }
    }
    if (WeaponDatas::WeaponData* weapon = App::MissionWeapon()) weapon->Request();
    TryStartTournamentMission();
}

// Goes back through StartTournamentMission instead of starting directly, so the upgrade
// recommendation still applies after a refill. The energy comparison comes first: if the player is
// still short, the flow ends here and the buy panel is not opened again.
void UITournamentMissionInfoView::OnBuyEnergyWillDismiss() {
    _buyEnergyDismiss = {};
    if (!_buyEnergyView || !_buyEnergyView->ShouldAutoStartMission()) return;
    TournamentManager* manager = TournamentManager::Current();
    LevelData* level = _tournament ? _tournament->SelectedLevel() : nullptr;
    if (manager && level && manager->Energy() >= level->EnergyCost()) StartTournamentMission();
}

// Last step of both the direct start and the popup's start choice. Dropping the popup's connection
// first makes that choice count once per showing.
void UITournamentMissionInfoView::TryStartTournamentMission() {
    _missionStartCall = {};
    if (_tournament) _tournament->TryStartMission();
}

void UITournamentMissionInfoView::Awake() {
    Engine::Ref<UITournamentMissionInfoView> self(this);
    _startClick = HVFramework::Menu::BindButton(_startButton, [self] { if (self) self->StartTournamentMission(); });
}

// Releases the button, popup and buy-energy subscriptions together, so none of them outlives the
// panel.
void UITournamentMissionInfoView::OnDestroy() {
    _startClick = {};
    _missionStartCall = {};
    _buyEnergyDismiss = {};
}

}  // namespace Kestrova::UI::Menus::Tournament
