/*
 * Stores each reported count before touching its label, so the getters return the latest values
 * even when a label reference is empty and nothing is drawn.
 */
#include "game/player/hud/ui_hud_clip.hpp"

#include <string>

namespace Kestrova::UI::Game::GameScreen {

void UIHUDClip::SetAmmoInfo(int32_t ammo) {
    _bulletAmount = ammo;
    if (Engine::UI::Text* label = _ammoLabel.get()) label->set_text(std::to_string(ammo));
}

void UIHUDClip::SetClipSize(int32_t clipsize) {
    _maxClipSize = clipsize;
    _clipsize = clipsize;
    if (Engine::UI::Text* label = _clipSizeLabel.get()) label->set_text(std::to_string(clipsize));
}

}  // namespace Kestrova::UI::Game::GameScreen
