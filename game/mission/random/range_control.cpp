/*
 * Each frame checks the current wave of targets and, once it is cleared, draws another. Start
 * subscribes to the event bus and the MissionStart event sets `_running`; Update acts only with
 * that flag and `_usable` both set. NewWave destroys what is left, then picks a lane, a depth, a
 * height and a template for each target, and gives some of them a RangeTarget slide. Placement
 * draws from the global generator and the template from the mission one, so the two sequences stay
 * apart whenever a mission generator exists.
 */
#include "game/mission/random/range_control.hpp"

#include <algorithm>

#include "engine/math/quaternion.hpp"
#include "engine/scene/transform.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/mission/random/random_level_controller.hpp"
#include "game/mission/random/range_target.hpp"

namespace RandomMission {

namespace {
// The deepest step of a lane: its fourth target and every later one stand three spacings back.
constexpr int kMaxLaneDepth = 3;
}  // namespace

void RangeControl::Start() {
    _bus = EventManager::Instance();
    if (EventManager* bus = _bus.get())
        _busSubscription = bus->NotifyEvent.Add([this](const EventManager::Event& ev) {
            if (ev.eventType == EventManager::EventType::MissionStart) _running = true;
        });
    if (_lanes.empty() || _targetPrefabs.empty()) {
        _usable = false;
        HVFramework::Util::Utils::LogError(gameObject(), _lanes.empty() ? "RangeControl has no lanes" : "RangeControl has no target templates",
                                           this);
    }
}

void RangeControl::OnDestroy() {
    // The handler captures `this`, so it must come off the bus before the component goes away. An
    // id of 0 means nothing was subscribed.
    if (EventManager* bus = _bus.get(); bus && _busSubscription) bus->NotifyEvent.Remove(_busSubscription);
    _busSubscription = 0;
}

void RangeControl::Update() {
    if (_running && _usable && IsWaveCleared()) NewWave();
}

bool RangeControl::IsWaveCleared() const {
    // A destroyed target and a switched-off one both count as gone. A felled target stays active
    // until its hit feedback ends, so it still holds back the next wave.
    return std::none_of(_currentWave.begin(), _currentWave.end(),
                        [](const Engine::Ref<Engine::GameObject>& target) { return target && target->activeSelf(); });
}

void RangeControl::NewWave() {
    for (const Engine::Ref<Engine::GameObject>& target : _currentWave)
        if (target) Engine::Destroy(target.get());
    _currentWave.clear();
    if (!_usable) return;
    Framework::IRandom& global = Framework::RandomGenerator::Engine();
    Framework::IRandom* missionRandom = RandomLevelController::Random();
    Framework::IRandom& mission = missionRandom ? *missionRandom : global;
    const int count = _waveSize.RandomInt();
    // Depth counters start at 0 for each wave, one per lane.
    _laneCount.assign(_lanes.size(), 0);
    for (int i = 0; i < count; ++i) {
        const size_t a = static_cast<size_t>(global.Range(0, static_cast<int>(_lanes.size())));
        const Lane& lane = _lanes[a];
        const float u = global.Value();
        // With Amplitude 8, Offset -3 and Distance 40 the lane runs from x = -7 to 1; u = 0.25
        // gives x = -5. If two targets were already drawn for the lane and the spacing is 2, z is
        // 40 + 2 * 2 = 44.
        const Engine::Vector3 position = Engine::Vector3::Lerp(lane.Min(), lane.Max(), u) +
                                         Engine::Vector3::forward() * (static_cast<float>(_laneCount[a]) * _targetSpacing) +
                                         Engine::Vector3::up() * _height.RandomValue();
        // Counted before the template is checked, so a missing template still uses up its depth
        // step.
        _laneCount[a] = std::min(_laneCount[a] + 1, kMaxLaneDepth);
        const Engine::GameObject* prefab = _targetPrefabs[static_cast<size_t>(mission.Range(0, static_cast<int>(_targetPrefabs.size())))].get();
        // A template destroyed since the scene loaded leaves a gap in the wave.
        if (!prefab) continue;
        Engine::GameObject* instance = Engine::Instantiate(prefab, position, Engine::Quaternion::identity());
        _currentWave.emplace_back(instance);
        if (_movingChance > global.Value()) {
            if (RangeTarget* target = instance->GetComponent<RangeTarget>()) {
                // The ends are measured from x = 0, not from the lane's offset.
                const float x = instance->transform()->position().x;
                // On a lane 8 wide with Offset 0, a target at x = 1 draws its low end from -4 to 1
                // and its high end from 1 to 4, so it starts between them.
                const float low = global.Range(-lane.Amplitude / 2.0f, x);
                const float high = global.Range(x, lane.Amplitude / 2.0f);
                target->SetMoving(low, high, _movingTargetSpeed.RandomValue());
            }
        }
    }
}

}  // namespace RandomMission
