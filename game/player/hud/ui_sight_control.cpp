/*
 * Turns the weapon's range and zoom and the level's wind into reticle marks, distance and wind
 * readouts, and the shot offset. A base value says how much distance or wind one sight radius
 * spans; GetGradStepValue picks a round step for it, and the marks are laid out from that step.
 * UpdateSight fetches the weapon, and Update then compares the base values each frame and lays the
 * marks out again after a change. The readouts round with steps of their own, and AimPoint turns
 * the rounded values back into the reticle position that the aim helper and GetShootOffset share.
 */
#include "game/player/hud/hud_objects.hpp"
#include "game/player/hud/ui_sight_control.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/mission/level_controller.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_aim_helper.hpp"
#include "game/player/hud/ui_sight_grad_element.hpp"
#include "game/state/weapons/weapon_data.hpp"


namespace Kestrova::UI::Game::CrossHair {

using HudObjects::RestartTweens;
using HudObjects::SetActive;

namespace {
// The share of the weapon's range that one sight radius spans at its first zoom level.
constexpr float kRadiusRangeShare = 0.33f;
// Counts above this are taken as "no marks": a step of 0.
constexpr int kMaxGradCount = 10000;
// How far the aim helper may stand from the centre and still show, in sight radii.
constexpr float kHelperShowRadii = 1.1f;
// Rate of the aim helper's move toward its target, per second.
constexpr float kHelperSpeed = 10.0f;
// How long a highlight flashes, seconds of game time.
constexpr float kHighlightSeconds = 1.0f;

// Infinities pass through unchanged; NaN alone becomes 0.
float NumberOrZero(float value) { return std::isnan(value) ? 0.0f : value; }
// A part of the aim point is its mark count times the mark spacing; a zero step has neither.
float Part(float value, float step, float spacing) { return step == 0.0f ? 0.0f : NumberOrZero(value / step) * spacing; }
std::string Decimal(float value) { return Engine::FormatValue(Engine::FormatArg(value), ""); }
LevelController* Level() { return LevelController::Instance(); }
float LevelWind() {
    LevelController* level = Level();
    return level ? level->Wind() : 0.0f;
}
}  // namespace

// ---- base values ----

float UISightControl::BaseDistanceValue() const {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!weapon) return 0.0f;
    const WeaponDatas::Params& params = weapon->UpgradeParams();
    return params.GetZoom(1) * kRadiusRangeShare * params.Range() / _zoomFactor;
}

// The same span at the weapon's largest zoom. It does not depend on _zoomFactor, so the step taken
// from it stays put while the player zooms.
float UISightControl::MaxZoomBaseDistance() const {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!weapon) return 0.0f;
    const WeaponDatas::Params& params = weapon->UpgradeParams();
    return params.GetZoom(1) * kRadiusRangeShare * params.Range() / weapon->UpgradedParamsMods().MaxZoom();
}

float UISightControl::MinZoomBaseDistance() const {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!weapon) return 0.0f;
    const WeaponDatas::Params& params = weapon->UpgradeParams();
    return params.GetZoom(1) * kRadiusRangeShare * params.Range() / params.GetZoom(1);
}

// The wind one sight radius spans at the current zoom. Both a missing weapon and a wind scale of 0
// give 0, for which UpdateWindGrads lays no marks and AimPoint adds no sideways part.
float UISightControl::BaseWindValue() const {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    LevelController* level = Level();
    const float scale = level ? level->WindScale() : 0.0f;
    if (!weapon || scale == 0.0f) return 0.0f;
    const WeaponDatas::Params& params = weapon->UpgradeParams();
    return params.GetZoom(1) * params.Range() * scale / _zoomFactor;
}

float UISightControl::MaxZoomBaseWind() const {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    LevelController* level = Level();
    const float scale = level ? level->WindScale() : 0.0f;
    if (!weapon || scale == 0.0f) return 0.0f;
    const float maxZoom = weapon->UpgradedParamsMods().MaxZoom();
    return maxZoom * weapon->UpgradeParams().Range() * scale / maxZoom;
}

float UISightControl::MinZoomBaseWind() const {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    LevelController* level = Level();
    const float scale = level ? level->WindScale() : 0.0f;
    if (!weapon || scale == 0.0f) return 0.0f;
    const WeaponDatas::Params& params = weapon->UpgradeParams();
    return params.GetZoom(1) * params.Range() * scale / params.GetZoom(1);
}

// _sightRadius is given for a screen 720 high, so a height of 1080 makes it 1.5 times as large.
// The mark layout uses the unscaled field, since it works in local positions.
float UISightControl::SightRadius() const { return _sightRadius * static_cast<float>(Engine::Screen::height()) / 720.0f; }

// ---- steps and rounding ----

float UISightControl::DiscretizeTop(float value, float step) {
    const float half = step * 0.5f;
    if (half == 0.0f) return value;
    return std::ceil(value / half) * half;
}

// As DiscretizeTop, but to the nearest half step instead of the next one up.
float UISightControl::DiscretizeNear(float value, float step) {
    const float half = step * 0.5f;
    if (half == 0.0f) return value;
    return Engine::Mathf::Round(value / half) * half;
}

// Picks a step of 1, 2, 4, 8 and so on times a power of ten, such that fewer than maxCount whole
// steps fit in baseValue. For 24.75 and a count of 10 the decade is 1, and doubling stops at 4,
// where 6 steps fit. A result of 0 means no marks.
float UISightControl::GetGradStepValue(float baseValue, int maxCount) {
    // Written as a negated comparison so that NaN is turned away together with 0 and negative
    // values.
    if (!(baseValue > 0.0f) || !std::isfinite(baseValue)) return 0.0f;
    float e = std::trunc(std::log10(baseValue));
    // A base of less than 4 decades would get too few marks, so the next smaller decade is used:
    // 24.75 counts as 24 ones, while 49.5 stays at 4 tens.
    if (baseValue / std::pow(10.0f, e) < 4.0f) e -= 1.0f;
    if (maxCount > kMaxGradCount) return 0.0f;
    // With a count of 0 or less the doubling loop below would never end, because its truncated
    // quotient never drops under 0.
    if (maxCount < 1) {
        Engine::Debug::LogError("UISightControl: a mark count of " + std::to_string(maxCount) + " lays out no marks");
        return 0.0f;
    }
    const float decade = std::pow(10.0f, e);
    float c = 1.0f;
    // baseValue / decade is below 40, so a handful of doublings always ends the search.
    while (std::trunc(baseValue / decade / c) >= static_cast<float>(maxCount)) c *= 2.0f;
    return c * decade;
}

// Grows the list to count by copying the template and shows the first count marks. Surplus marks
// are hidden and kept for a later layout, so the list never shrinks. Without a template nothing is
// added, and the list may stay shorter than count.
void UISightControl::ResizeList(int count, std::vector<Engine::Ref<Engine::GameObject>>& list, Engine::GameObject* gradTemplate) {
    if (gradTemplate) {
        while (static_cast<int>(list.size()) < count) {
            Engine::GameObject* copy = Engine::Instantiate(gradTemplate, gradTemplate->transform()->parent());
            copy->SetActive(true);
            copy->transform()->set_localScale(gradTemplate->transform()->localScale());
            list.emplace_back(copy);
        }
    }
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (Engine::GameObject* mark = list[i].get()) mark->SetActive(i < count);
}

// ---- marks ----

namespace {
// Positions are local to the parent that the copies share with their template.
void PlaceMark(Engine::GameObject* mark, const Engine::GameObject* gradTemplate, int index, Engine::Vector3 position) {
    if (!mark) return;
    mark->set_name((gradTemplate ? gradTemplate->name() : mark->name()) + "_" + std::to_string(index));
    mark->transform()->set_localPosition(position);
    mark->transform()->set_localRotation(Engine::Quaternion::identity());
}
void LabelMark(Engine::GameObject* mark, float value) {
    if (!mark) return;
    if (auto* label = mark->GetComponentInChildren<UISightGradElement>(true)) label->SetValue(value);
}
// The cast drops the fraction, so a mark never lies beyond the base value: 49.5 with a step of 10
// gives 4. A step of 0 gives no marks instead of a division by zero.
int MarkCount(float base, float step) { return step > 0.0f ? static_cast<int>(base / step) : 0; }
}  // namespace

void UISightControl::UpdateGradValues() {
    UpdateDistanceGrads();
    UpdateWindGrads();
}

// Lays the distance marks downward from the centre, with a half mark before each full one. Without
// ballistics the existing marks are left alone and the step is set to 1.
void UISightControl::UpdateDistanceGrads() {
    LevelController* level = Level();
    if (!level || !level->UseBallistics()) {
        _currentVStep = 1.0f;
        return;
    }
    const float base = BaseDistanceValue();
    _currentVStep = GetGradStepValue(base, _vMaxCount);
    // Kept for SetCurrentDistance, so that the readout's rounding does not change with the current
    // zoom.
    _maxZoomVStep = GetGradStepValue(MaxZoomBaseDistance(), _vMaxCount);
    const int n = MarkCount(base, _currentVStep);
    ResizeList(n, _vGrads, _vGrad.get());
    ResizeList(n, _vHalfGrads, _vGradHalf.get());
    // The local distance between two marks. With a base of 49.5 and a step of 10 it is about 0.2
    // sight radii. A count above 0 also means that base is not 0.
    const float u = n > 0 ? _sightRadius * _currentVStep / base : 0.0f;
    // The list's size is checked as well because a missing template can leave it shorter than n.
    for (int i = 1; i <= n && i <= static_cast<int>(_vGrads.size()); ++i) {
        PlaceMark(_vGrads[i - 1].get(), _vGrad.get(), i, {0.0f, -static_cast<float>(i) * u, 0.0f});
        LabelMark(_vGrads[i - 1].get(), static_cast<float>(i) * _currentVStep);
    }
    // Half marks sit at 0.5, 1.5, 2.5 and so on spacings, and carry no label.
    for (int i = 1; i <= n && i <= static_cast<int>(_vHalfGrads.size()); ++i)
        PlaceMark(_vHalfGrads[i - 1].get(), _vGradHalf.get(), i, {0.0f, -(static_cast<float>(i) - 0.5f) * u, 0.0f});
}

// Lays the wind marks to both sides of the centre, with negative values on the left. In still air
// it returns early with a step of 1 and leaves the marks alone.
void UISightControl::UpdateWindGrads() {
    if (LevelWind() == 0.0f) {
        _currentHStep = 1.0f;
        return;
    }
    const float base = BaseWindValue();
    _currentHStep = GetGradStepValue(base, _hMaxCount);
    // The readout's rounding takes the distance count, as the distance readout does.
    _maxZoomHStep = GetGradStepValue(MaxZoomBaseWind(), _vMaxCount);
    // The number of full marks on one side. The half marks get one more per side, which lies
    // beyond the last full mark.
    const int a = MarkCount(base, _currentHStep);
    ResizeList(2 * a, _hGrads, _hGrad.get());
    // Without a base wind (a wind scale of 0) no half mark shows either.
    ResizeList(a > 0 ? 2 * a + 2 : 0, _hHalfGrads, _hGradHalf.get());
    // Leaving here also keeps the next line from dividing by a base of 0.
    if (a == 0) return;
    const float u = _sightRadius * _currentHStep / base;
    for (int j = 0; j < static_cast<int>(_hGrads.size()); ++j) {
        // Skips 0, since the centre has no mark: for a = 2 the indices are -2, -1, 1, 2. Surplus
        // marks are placed too, but ResizeList has already hidden them.
        const int c = j < a ? j - a : j - a + 1;
        PlaceMark(_hGrads[j].get(), _hGrad.get(), c, {static_cast<float>(c) * u, 0.0f, 0.0f});
        LabelMark(_hGrads[j].get(), static_cast<float>(c) * _currentHStep);
    }
    for (int j = 0; j < static_cast<int>(_hHalfGrads.size()); ++j) {
        // For a = 2 the six half marks get the indices -3, -2, -1, 1, 2, 3, which the next line
        // turns into -2.5, -1.5, -0.5, 0.5, 1.5, 2.5 spacings.
        const int c = j <= a ? j - a - 1 : j - a;
        const float x = c <= 0 ? static_cast<float>(c) + 0.5f : static_cast<float>(c) - 0.5f;
        PlaceMark(_hHalfGrads[j].get(), _hGradHalf.get(), c, {x * u, 0.0f, 0.0f});
    }
}

void UISightControl::UpdateGradIfNeeded() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    if (!weapon) return;
    // The two base values as BaseDistanceValue and BaseWindValue give them, from one read of the
    // statistics: this runs every frame.
    const WeaponDatas::Params& params = weapon->UpgradeParams();
    const float z1 = params.GetZoom(1);
    const float range = params.Range();
    LevelController* level = Level();
    const float scale = level ? level->WindScale() : 0.0f;
    const float baseDistance = z1 * kRadiusRangeShare * range / _zoomFactor;
    const float baseWind = scale == 0.0f ? 0.0f : z1 * range * scale / _zoomFactor;
    bool changed = false;
    // Exact comparison is enough here: unchanged inputs give the same float again, and any
    // difference calls for a new layout.
    if (baseDistance != _baseDistanceValue) {
        _baseDistanceValue = baseDistance;
        changed = true;
    }
    if (baseWind != _baseWindValue) {
        _baseWindValue = baseWind;
        changed = true;
    }
    if (range != _range) {
        _range = range;
        changed = true;
    }
    if (changed) UpdateGradValues();
}

// ---- readouts ----

void UISightControl::SetZoomFactor(float value) {
    if (value == _zoomFactor) return;
    _zoomFactor = value;
    SetWind(LevelWind());
}

float UISightControl::CurrentDistance() const { return NumberOrZero(_currentDistance); }

void UISightControl::SetCurrentDistance(float value) {
    // -1 stands for no distance. Just the text changes; _currentDistance keeps its last value, and
    // AimPoint goes on using it.
    if (value == -1.0f) {
        if (Engine::UI::Text* text = _distance.get()) text->set_text("-");
        return;
    }
    LevelController* level = Level();
    const float scale = level ? level->DistanceScale() : 1.0f;
    // Scales first, then rounds up to half a step: with a scale of 1 and a step of 4, a value of
    // 41 reads "42ft".
    _currentDistance = DiscretizeTop(scale * value, _maxZoomVStep);
    if (Engine::UI::Text* text = _distance.get()) text->set_text(Decimal(_currentDistance) + "ft");
    // The highlight flashes when the whole part changes, so a change within the same whole number
    // updates the text without a flash.
    const auto whole = static_cast<int32_t>(_currentDistance);
    if (whole == _oldDistance) return;
    _oldDistance = whole;
    if (gameObject()->activeInHierarchy()) StartCoroutine(DistanceHighlight());
}

void UISightControl::SetWind(float value) {
    // Must come before the rounding, since a new layout can change _maxZoomHStep.
    UpdateGradIfNeeded();
    // The magnitude is rounded up and the sign put back, so both directions round alike: with a
    // step of 1, -2.3 becomes -2.5.
    const float w = value == 0.0f ? 0.0f : Engine::Mathf::Sign(value) * DiscretizeTop(std::fabs(value), _maxZoomHStep);
    _currentWind = w;
    const std::string text = std::string("<b>") + (w > 0.0f ? "+" : "-") + "</b>" + Decimal(std::fabs(w));
    if (Engine::UI::Text* right = _windRight.get()) right->set_text(text);
    if (Engine::UI::Text* left = _windLeft.get()) left->set_text(text);
    // Both texts were filled above; the wind's sign decides which group shows. At 0 both are
    // hidden.
    SetActive(_windGroupRight, value > 0.0f);
    SetActive(_windGroupLeft, value < 0.0f);
}

// ---- shot offset ----

Engine::Vector2 UISightControl::AimPoint() const {
    LevelController* level = Level();
    const bool ballistics = level && level->UseBallistics();
    // The step cancels out, leaving _sightRadius * distance / base: a distance of 42 on a base of
    // 49.5 lies about 0.85 radii down. A step of 0 gives 0.
    const float vertical = ballistics ? Part(CurrentDistance(), _currentVStep, _sightRadius * _currentVStep / BaseDistanceValue()) : 0.0f;
    const float baseWind = BaseWindValue();
    const float horizontal = LevelWind() != 0.0f && baseWind != 0.0f
                                 ? Part(_currentWind, _currentHStep, _sightRadius * _currentHStep / baseWind)
                                 : 0.0f;
    return {NumberOrZero(horizontal), -NumberOrZero(vertical)};
}

// Scales the local point by the screen height, so the offset grows in proportion to the
// resolution.
Engine::Vector2 UISightControl::GetShootOffset() const {
    return AimPoint() * (static_cast<float>(Engine::Screen::height()) * _viewOffset);
}

// ---- life ----

void UISightControl::OnEnable() { UpdateSight(); }

void UISightControl::Update() {
    // Runs first so that AimPoint, called by the helper's update, works with this frame's steps.
    UpdateGradIfNeeded();
    UpdateAimHelper();
}

// Reads the level afresh: weapon, wind, aim helper and highlights. OnEnable calls it, so switching
// the object on again refreshes the reticle.
void UISightControl::UpdateSight() {
    ++redraws;
    // These four are the templates that ResizeList copies; they stay hidden while their copies
    // show.
    for (const auto* grad : {&_vGrad, &_hGrad, &_vGradHalf, &_hGradHalf}) SetActive(*grad, false);
    if (LevelController* level = Level()) {
        if (level->Wind() > 0.0f) SetActive(_windGroupRight, true);
        SetActive(_distanceGroup, level->UseBallistics());
        // Has to be set before SetWind, because UpdateGradIfNeeded does nothing without a weapon.
        _weapon = level->PlayerWeapon();
        if (level->ShowAimHelper()) SetShowHelper(true);
        SetWind(level->Wind());
        UpdateGradIfNeeded();
        if (level->HightlightWindDistance()) {
            if (gameObject()->activeInHierarchy()) StartCoroutine(WindDistanceHighlight());
            // Skips DisableHighlights, which would switch off the highlights just started; the
            // coroutine hides them itself.
            return;
        }
    }
    DisableHighlights();
}

// ---- highlights and the aim helper ----

void UISightControl::HighlightWindDistance() {
    ++windDistanceHighlights;
    if (gameObject()->activeInHierarchy()) StartCoroutine(WindDistanceHighlight());
}

void UISightControl::DisableHighlights() {
    for (const auto& highlight : _indicatorHighlights) SetActive(highlight, false);
}

Engine::IEnumerator UISightControl::DistanceHighlight() {
    // The first entry belongs to the distance readout. A list of fewer than two entries is taken
    // as not set up, and nothing flashes.
    if (_indicatorHighlights.size() < 2 || !_indicatorHighlights[0]) co_return;
    // A Ref of its own is held across the wait, so the end of the flash does not depend on the
    // list.
    Engine::Ref<Engine::GameObject> highlight = _indicatorHighlights[0];
    highlight->SetActive(true);
    RestartTweens(highlight.get());
    co_await Engine::WaitForSeconds{kHighlightSeconds};
    SetActive(highlight, false);
}

Engine::IEnumerator UISightControl::WindDistanceHighlight() {
    for (const auto& highlight : _indicatorHighlights) {
        if (Engine::GameObject* h = highlight.get()) {
            h->SetActive(true);
            RestartTweens(h);
        }
    }
    co_await Engine::WaitForSeconds{kHighlightSeconds};
    DisableHighlights();
}

// Red marks are shown here because UpdateAimHelper touches them solely when the aim state flips.
// Switching the helper off leaves them as they are.
void UISightControl::SetShowHelper(bool value) {
    _aimHelperEnabled = value;
    if (UIAimHelper* helper = _aimHelper.get()) helper->gameObject()->SetActive(value);
    if (!value) return;
    for (const auto& red : _redHits) {
        if (Engine::GameObject* r = red.get()) {
            r->SetActive(true);
            RestartTweens(r);
        }
    }
}

void UISightControl::UpdateAimHelper() {
    if (!_aimHelperEnabled) return;
    UIAimHelper* helper = _aimHelper.get();
    if (helper) {
        const Engine::Vector2 point = AimPoint();
        const Engine::Vector3 target{point.x, point.y, -0.1f};
        Engine::Transform* t = helper->transform();
        const Engine::Vector3 position = t->localPosition();
        // Tests the position before this frame's move. The helper keeps moving while hidden, so it
        // shows again once it is back within 1.1 radii.
        helper->gameObject()->SetActive(position.magnitude() <= kHelperShowRadii * _sightRadius);
        // Covers a share of the remaining gap each frame: at 60 frames per second 10 / 60, about a
        // sixth.
        t->set_localPosition(Engine::Vector3::Lerp(position, target, kHelperSpeed * Engine::Time::deltaTime()));
    }
    LevelController* level = Level();
    Player::CharacterShooter* shooter = level ? level->Player() : nullptr;
    const bool inAim = shooter && shooter->CheckHitTarget().has_value();
    // Going on just after a flip keeps the red marks' tweens from restarting on each frame.
    if (inAim == _lastAimState) return;
    _lastAimState = inAim;
    if (helper) helper->SetTargetInAim(inAim);
    for (const auto& red : _redHits) {
        if (Engine::GameObject* r = red.get()) {
            r->SetActive(!inAim);
            RestartTweens(r);
        }
    }
    for (const auto& green : _greenHits) SetActive(green, inAim);
}

}  // namespace Kestrova::UI::Game::CrossHair
