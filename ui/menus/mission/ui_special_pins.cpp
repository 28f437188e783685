/*
 * Pushes one level's or region's state into the authored widgets, each tested for null first, so a
 * layout may leave any of them out. SetValue derives lock, picture and connectors from completion,
 * IsCurrent and the page's start-mode answer. SetUnLock then overrides the lock icon, so it has to
 * be called after SetValue, not before.
 */
#include "ui/menus/mission/ui_special_pins.hpp"

#include "engine/localization/localization.hpp"
#include "game/state/levels/level_kinds.hpp"
#include "ui/menus/mission/ui_special_page.hpp"

namespace Kestrova::UI::Menus {

void UISpecialPin::SetPage(UISpecialPage* page) {
    // The first page set stays; later calls change nothing.
    if (!_specialPage) _specialPage = page;
}

void UISpecialPin::SetValue(LevelData* level, bool IsCurrent) {
    if (!level) return;
    gameObject()->SetActive(true);
    // SetUnLock hides the lock icon but leaves this flag alone, so Lock() still follows
    // completion.
    _lock = !level->IsCompleted();
    if (_title) _title->set_text(level->Title());
    if (_title2) _title2->set_text(level->Title());
    if (_desc) _desc->set_text(level->BriefMenus());
    const bool startMode = _specialPage && _specialPage->SelectMissionStartOrOff();
    const std::string lockMaterial = _specialPage ? _specialPage->LockMaterail() : std::string();
    if (auto* special = dynamic_cast<SpecialLevelData*>(level); special && _mapBg && !special->Picture().empty()) {
        _mapBg->set_texture(special->Picture());
        // Completed pins are greyed, except the current one, which is greyed only in start mode.
        const bool grey = (level->IsCompleted() && !IsCurrent) || (IsCurrent && startMode);
        _mapBg->set_material(grey ? lockMaterial : std::string());
    }
    float fill = 0.0f;
    if (level->IsCompleted()) {
        if (_lockObject) _lockObject->SetActive(false);
        // A completed pin gets full connectors, 1, except the current one outside start mode,
        // which gets 0 like an uncompleted pin.
        fill = IsCurrent && !startMode ? 0.0f : 1.0f;
    } else if (_lockObject) {
        _lockObject->SetActive(true);
    }
    if (_leftImg) _leftImg->set_fillAmount(fill);
    if (_rightImg) _rightImg->set_fillAmount(fill);
}

void UISpecialPin::SetUnLock() {
    if (_lockObject) _lockObject->SetActive(false);
    if (_nextObject) _nextObject->SetActive(true);
    SetNameNone();
}

void UISpecialPin::SetNameNone() {
    if (_nameObject) _nameObject->SetActive(false);
}

void UISpecialNamePin::SetValue(const std::string& mapName, bool hasPass, bool lastCity) {
    if (_nextCity) _nextCity->set_text(Engine::Localization::Get(hasPass ? "RegionUlockCurrent" : "RegionUlockNext"));
    gameObject()->SetActive(true);
    if (_titleName) _titleName->set_text(lastCity ? Engine::Localization::Get("ComingSoon") : mapName);
}

}  // namespace Kestrova::UI::Menus
