#pragma once
// Kestrova::UI::Game::GameScreen::UIHUDClip: the ammunition clip widget of one hand's layout.
#include <cstdint>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIHUDClip : public Engine::Behaviour {
public:
    // Shows the rounds left.
    void SetAmmoInfo(int32_t ammo);
    // Shows the clip's size.
    void SetClipSize(int32_t clipsize);
    int32_t BulletAmount() const { return _bulletAmount; }
    int32_t ClipSize() const { return _clipsize; }

    static void Reflect(auto& t) {
        t.Field("_ammoLabel", &UIHUDClip::_ammoLabel).Field("_clipSizeLabel", &UIHUDClip::_clipSizeLabel);
    }

private:
    Engine::Ref<Engine::UI::Text> _ammoLabel;
    Engine::Ref<Engine::UI::Text> _clipSizeLabel;
    int32_t _clipsize = 0;
    int32_t _maxClipSize = 0;
    int32_t _bulletAmount = 0;
};

}  // namespace Kestrova::UI::Game::GameScreen
