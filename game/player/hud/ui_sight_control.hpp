#pragma once
// Kestrova::UI::Game::CrossHair::UISightControl: the reticle over the scope view. Distance marks run
// below the centre and wind marks to both sides; their steps and labels follow the weapon's range and
// the magnification, so one reticle serves every weapon and zoom. It shows the measured distance and
// the level's wind, an optional aim helper where the shot will land, and flashes highlight marks.
//
// The same model gives the shooter the offset of every shot: the aim point moves from the screen
// centre to where the distance mark reading the shown distance and the wind mark reading the shown
// wind lie, so a player who lays that place on the target hits it. There is no bullet flight.
//
// Choices where the design leaves room:
// - Until the first rebuild the steps are 0 (the overlay is inactive while unzoomed and for hip-shot
//   weapons): `DiscretizeTop` then answers the value itself, and a shot-offset part whose step is 0 is
//   0, so no shot ray ever carries a non-number.
// - A wind scale of 0 with wind gives a base wind value of 0: no wind marks show and the wind part of
//   the offset is 0.
// - A mark count below 1 would never end the step search: it gives a step of 0 and an error.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/player/hud/ui_aim_helper.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace Kestrova::UI::Game::CrossHair {

class UISightControl : public Engine::Behaviour {
public:
    // The magnification, pushed by the aim camera every frame; a change re-applies the level's wind,
    // which rebuilds the marks.
    float ZoomFactor() const { return _zoomFactor; }
    void SetZoomFactor(float value);
    // The shown distance (0 while it is not a number); set with the raw distance under the centre, or
    // -1 for none.
    float CurrentDistance() const;
    void SetCurrentDistance(float value);
    // The shown wind, rounded to the readout's step, with its sign.
    float Wind() const { return _currentWind; }
    void SetWind(float value);
    bool ShowHelper() const { return _aimHelperEnabled; }
    void SetShowHelper(bool value);
    // The aim point's offset from the screen centre, in screen pixels.
    Engine::Vector2 GetShootOffset() const;
    void UpdateSight();
    void HighlightWindDistance();
    void DisableHighlights();
    void UpdateGradValues();
    float SightRadius() const;

    float BaseDistanceValue() const;
    float MinZoomBaseDistance() const;
    float MaxZoomBaseDistance() const;
    float BaseWindValue() const;
    float MinZoomBaseWind() const;
    float MaxZoomBaseWind() const;
    float CurrentVStep() const { return _currentVStep; }
    float CurrentHStep() const { return _currentHStep; }
    float MaxZoomVStep() const { return _maxZoomVStep; }
    float MaxZoomHStep() const { return _maxZoomHStep; }
    const std::vector<Engine::Ref<Engine::GameObject>>& VGrads() const { return _vGrads; }
    const std::vector<Engine::Ref<Engine::GameObject>>& HGrads() const { return _hGrads; }
    const std::vector<Engine::Ref<Engine::GameObject>>& VHalfGrads() const { return _vHalfGrads; }
    const std::vector<Engine::Ref<Engine::GameObject>>& HHalfGrads() const { return _hHalfGrads; }

    // x rounded up to a whole multiple of step / 2; a step of 0 leaves x as it is.
    static float DiscretizeTop(float value, float step);
    // x rounded to the nearest multiple of step / 2 (halves to even); a step of 0 leaves x.
    static float DiscretizeNear(float value, float step);
    // The step between two marks: a power of ten (one lower under a leading figure of 4) doubled
    // until fewer than `maxCount` steps fit in `baseValue`; 0 above 10000 marks.
    static float GetGradStepValue(float baseValue, int maxCount);
    // Grows the pool from the template up to `count`, then exactly the first `count` marks are active.
    static void ResizeList(int count, std::vector<Engine::Ref<Engine::GameObject>>& list, Engine::GameObject* gradTemplate);

    // How often the reticle was brought up to date (UpdateSight) and the wind-and-distance highlight
    // was asked for.
    int redraws = 0;
    int windDistanceHighlights = 0;

    static void Reflect(auto& t) {
        t.Field("_distance", &UISightControl::_distance)
            .Field("_distanceGroup", &UISightControl::_distanceGroup)
            .Field("_windRight", &UISightControl::_windRight)
            .Field("_windLeft", &UISightControl::_windLeft)
            .Field("_windGroupRight", &UISightControl::_windGroupRight)
            .Field("_windGroupLeft", &UISightControl::_windGroupLeft)
            .Field("_indicatorHighlights", &UISightControl::_indicatorHighlights)
            .Field("_redHits", &UISightControl::_redHits)
            .Field("_greenHits", &UISightControl::_greenHits)
            .Field("_vGrad", &UISightControl::_vGrad)
            .Field("_hGrad", &UISightControl::_hGrad)
            .Field("_vGradHalf", &UISightControl::_vGradHalf)
            .Field("_hGradHalf", &UISightControl::_hGradHalf)
            .Field("_sightRadius", &UISightControl::_sightRadius)
            .Field("_vMaxCount", &UISightControl::_vMaxCount)
            .Field("_hMaxCount", &UISightControl::_hMaxCount)
            .Field("_viewOffset", &UISightControl::_viewOffset)
            .Field("_aimHelper", &UISightControl::_aimHelper);
        t.Method("UpdateSight", &UISightControl::UpdateSight)
            .Method("HighlightWindDistance", &UISightControl::HighlightWindDistance)
            .Method("DisableHighlights", &UISightControl::DisableHighlights);
    }

    void OnEnable() override;
    void Update() override;

    // The per-frame work without the rebuild check, for the benchmark's baseline.
    void UpdateAimHelper();
    // The rebuild check: the marks are rebuilt only when a base value or the range changed.
    void UpdateGradIfNeeded();

private:
    void UpdateDistanceGrads();
    void UpdateWindGrads();
    // The two factors of the shot offset and the helper's target, in reticle units.
    Engine::Vector2 AimPoint() const;
    Engine::IEnumerator DistanceHighlight();
    Engine::IEnumerator WindDistanceHighlight();

    Engine::Ref<Engine::UI::Text> _distance;
    Engine::Ref<Engine::GameObject> _distanceGroup;
    Engine::Ref<Engine::UI::Text> _windRight, _windLeft;
    Engine::Ref<Engine::GameObject> _windGroupRight, _windGroupLeft;
    std::vector<Engine::Ref<Engine::GameObject>> _indicatorHighlights;
    std::vector<Engine::Ref<Engine::GameObject>> _redHits, _greenHits;
    Engine::Ref<Engine::GameObject> _vGrad, _hGrad, _vGradHalf, _hGradHalf;
    float _sightRadius = 100.0f;
    int32_t _vMaxCount = 5;
    int32_t _hMaxCount = 5;
    float _viewOffset = 0.001f;
    Engine::Ref<UIAimHelper> _aimHelper;

    std::vector<Engine::Ref<Engine::GameObject>> _hGrads, _vGrads, _hHalfGrads, _vHalfGrads;
    bool _aimHelperEnabled = false;
    float _zoomFactor = 1.0f;
    float _range = 1.0f;
    float _currentDistance = 0.0f;
    float _currentWind = 0.0f;
    float _baseDistanceValue = 0.0f;
    float _baseWindValue = 0.0f;
    float _currentVStep = 0.0f;
    float _currentHStep = 0.0f;
    float _maxZoomVStep = 0.0f;
    float _maxZoomHStep = 0.0f;
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
    int32_t _oldDistance = 0;
    bool _lastAimState = false;
};

}  // namespace Kestrova::UI::Game::CrossHair
