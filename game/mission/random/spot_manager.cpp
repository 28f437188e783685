/*
 * Fills a group of spots in a fixed order: GetSpotList gathers the candidates, Randomize moves
 * some of them into `_choosenSpots`, and each chosen spot places its content. The derived managers
 * repeat these steps in their own PlaceSpots. Person and hittable managers hand their list to the
 * spot before Place, because a PersonSpot draws from its own list; dressing comes after Place, as
 * it needs the new object. DestroySpots reads `_choosenSpots`, so it has to follow placement for
 * any props to be kept.
 */
#include "game/mission/random/spot_manager.hpp"

#include <algorithm>

#include "framework/util/utils_scene.hpp"
#include "game/mission/random/random_attachment.hpp"
#include "game/mission/random/random_level_controller.hpp"

namespace RandomMission {

namespace {

// A null entry stays in the result as null, so the positions and the range of the draw match the
// source list.
template <class List>
std::vector<Engine::Ref<Engine::GameObject>> ObjectsOf(const List& list) {
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    objects.reserve(list.size());
    for (const auto& entry : list) objects.emplace_back(entry ? entry->gameObject() : nullptr);
    return objects;
}

// The chosen spot as a person spot, or none (logged) when it is another kind.
PersonSpot* AsPersonSpot(SpotManager& manager, Spot* spot) {
    // A PersonVolumeSpot passes this cast as well, being a PersonSpot; a TargetSpot does not.
    auto* person = dynamic_cast<PersonSpot*>(spot);
    if (!person)
        HVFramework::Util::Utils::LogError(manager.gameObject(), "SpotManager: " + spot->gameObject()->name() + " is not a person spot",
                                           &manager);
    return person;
}

// Accepts null on both sides, so callers can pass the result of Place directly. Objects without a
// Person component are left as they are.
void Dress(RandomAttachment* attachment, Engine::GameObject* placed) {
    if (!attachment || !placed) return;
    if (auto* person = placed->GetComponent<Person::Person>()) attachment->ApplyAttachment(person);
}

}  // namespace

void SpotManager::Awake() {
    if (_autoPlaceSpot) PlaceSpots();
}

void SpotManager::Update() {
    // Only the first entry is examined: {0, 3} becomes {1}, while {3, 0} stays and may draw 0,
    // which chooses no spot.
    if (_chooseCounts.empty() || _chooseCounts.front() == 0) _chooseCounts = {1};
    if (!_autoUpdateSpotlist) return;
    const int children = transform()->childCount();
    // The list is rebuilt only when the number of direct children changes. Children without a Spot
    // component are passed over.
    if (children == _childCount) return;
    _childCount = children;
    _spots.clear();
    for (int i = 0; i < children; ++i)
        if (Spot* spot = transform()->GetChild(i)->gameObject()->GetComponent<Spot>()) _spots.emplace_back(spot);
}

void SpotManager::GetSpotList() {
    for (const auto& entry : _spots) {
        Spot* spot = entry.get();
        // The order matters: a destroyed spot must not be dereferenced, and IsPlaceable can change
        // the spot's state, so inactive spots are not asked.
        if (spot && spot->gameObject()->activeSelf() && spot->IsPlaceable()) _onSightSpots.emplace_back(spot);
    }
}

std::vector<Engine::Ref<Spot>> SpotManager::Randomize() {
    Framework::IRandom& random = MissionDraws();
    const int n = _chooseCounts.empty() ? 1
                                        : _chooseCounts[static_cast<size_t>(random.Range(0, static_cast<int>(_chooseCounts.size())))];
    std::vector<Engine::Ref<Spot>> chosen;
    // Erasing each pick keeps an entry from being drawn twice, and the loop ends early when none
    // are left: a count of 5 with 3 usable spots chooses 3.
    for (int i = 0; i < n && !_onSightSpots.empty(); ++i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(_onSightSpots.size())));
        chosen.push_back(_onSightSpots[j]);
        _onSightSpots.erase(_onSightSpots.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return chosen;
}

void SpotManager::PlaceSpots() {
    GetSpotList();
    _choosenSpots = Randomize();
    for (const auto& spot : _choosenSpots)
        if (spot) spot->Place();
}

void SpotManager::DestroySpots() {
    for (const auto& entry : _spots) {
        Spot* spot = entry.get();
        if (!spot) continue;
        const bool chosen = std::find(_choosenSpots.begin(), _choosenSpots.end(), entry) != _choosenSpots.end();
        // Destroying a spot takes its children along, so the props of a chosen spot are detached
        // first.
        if (Engine::Transform* props = spot->transform()->Find("Props"); props && chosen) props->SetParent(nullptr);
        Engine::Destroy(spot->gameObject());
    }
    _spots.clear();
}

void PersonSpotManager::PlaceSpots() {
    GetSpotList();
    _choosenSpots = Randomize();
    RandomAttachment* attachment = nullptr;
    // Looked up once for the whole group. If it is missing, the persons are still placed, only
    // undressed.
    if (_applyRandomAttach) {
        RandomLevelController* controller = RandomLevelController::Instance();
        attachment = controller ? controller->GetComponent<RandomAttachment>() : nullptr;
        if (!attachment)
            HVFramework::Util::Utils::LogError(gameObject(), "PersonSpotManager: the mission controller has no RandomAttachment", this);
    }
    for (const auto& entry : _choosenSpots) {
        // A spot of another kind has already used up one of the drawn count; no replacement is
        // drawn.
        PersonSpot* spot = entry ? AsPersonSpot(*this, entry.get()) : nullptr;
        if (!spot) continue;
        // Replaces whatever list the spot held before, and must precede Place.
        spot->SetGameObjectList(ObjectsOf(_personList));
        Dress(attachment, spot->Place());
    }
}

void TargetSpotManager::PlaceSpots() {
    GetSpotList();
    _choosenSpots = Randomize();
    // May be null; Dress then does nothing, and no error is logged here.
    auto* attachment = GetComponent<RandomAttachment>();
    for (const auto& spot : _choosenSpots) {
        if (!spot) continue;
        Engine::GameObject* placed = spot->Place();
        if (_applyAttachment) Dress(attachment, placed);
    }
}

void HitableSpotManager::PlaceSpots() {
    GetSpotList();
    _choosenSpots = Randomize();
    for (const auto& entry : _choosenSpots) {
        PersonSpot* spot = entry ? AsPersonSpot(*this, entry.get()) : nullptr;
        if (!spot) continue;
        spot->SetGameObjectList(ObjectsOf(_hitableList));
        spot->Place();
    }
}

}  // namespace RandomMission
