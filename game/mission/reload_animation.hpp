#pragma once
// ReloadAnimation: fills an image from 0 to 1 over the player weapon's reload time while its object is
// enabled. It counts real time, so slow motion does not stretch the fill.
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/image.hpp"

class ReloadAnimation : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_reloadFill", &ReloadAnimation::_reloadFill); }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> _reloadFill;
    float _reloadTime = 0.0f;
    bool _canReload = false;
    float startTime = 0.0f;
    float _regionReloadTime = 0.0f;
};
