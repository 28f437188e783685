#include "ui/menus/rifle_view/rifle_view_preset.hpp"

#include "engine/core/time.hpp"

namespace Kestrova::UI::Menus {

std::vector<Engine::Transform*> RifleViewPreset::AllViews() const {
    return {_baseView.get(), _bodyView.get(), _scopeView.get(), _muzzleView.get(), _clipView.get(),
            _ammoView.get(), _gripView.get(), _wholeWatch.get(), _bulletSkinView.get()};
}

void RifleViewPreset::RunAmmoTweener(bool forward) {
    for (const auto& tween : _ammoExtraTween) {
        if (!tween) continue;
        // Stand at the start of the chosen direction, then play: forward starts from the end state.
        tween->Seek(forward ? 1.0f : 0.0f);
        if (forward) tween->PlayBackwards();
        else tween->PlayForward();
    }
}

void WeaponAround::Update() {
    if (!aroundTransform) return;
    transform()->RotateAround(aroundTransform->position(), Engine::Vector3::up(), speed * Engine::Time::deltaTime());
}

}  // namespace Kestrova::UI::Menus
