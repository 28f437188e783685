#include "ui/menus/mission/ui_main_mission_type_pin.hpp"

#include "game/state/app/app.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Menus {

void UIMainMissionTypePin::SetLocked(bool locked) {
    if (_locked && _lockText) {
        _locked->SetActive(locked);
        _lockText->SetActive(locked);
    }
    if (_mapBg) _mapBg->set_material(locked ? _lockedMaterial : std::string());
}

void UIMainMissionTypePin::SetSelected(bool selected) {
    _selected = selected;
    if (_graphy) _graphy->SetActive(selected);
    if (_nowType == TaskType::Story && gameObject()->activeInHierarchy()) StartCoroutine(PlayPictureTween());
}

Engine::IEnumerator UIMainMissionTypePin::PlayPictureTween() {
    co_await Engine::WaitForEndOfFrame{};
    if (!_mapBgTween) co_return;
    if (_selected && !Locked())
        _mapBgTween->PlayForward();
    else
        _mapBgTween->Rewind();
}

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

void UIMainMissionTypePin::OnPointerDown(Engine::UI::PointerEventData&) {
    if (_onHoverObject) _onHoverObject->SetActive(true);
}

void UIMainMissionTypePin::OnPointerUp(Engine::UI::PointerEventData&) {
    if (_onHoverObject) _onHoverObject->SetActive(false);
}

}  // namespace Kestrova::UI::Menus
