#pragma once
// RandomMission::SpotManager and its person, target and hittable kinds: a group of authored spots of a
// random mission. When it places (the builder asks, or it places itself when it wakes with
// _autoPlaceSpot), it collects the usable spots, draws how many to use from _chooseCounts and which ones
// (mission draws), and lets each chosen spot place. DestroySpots removes every spot, keeping the
// "Props" child of each chosen spot at the scene root.
//
// Choices: an absent or empty _chooseCounts reads as {1} while choosing too (the per-frame correction
// only comes in play frames, after a build that would have drawn from it); a spot of the wrong kind
// for its manager, or a manager asked to dress persons without an attachment component, logs an error
// and that spot or dressing is skipped.
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/mission/hitable.hpp"
#include "game/mission/random/spot.hpp"
#include "game/mission/volume.hpp"
#include "game/npc/body/person.hpp"

namespace RandomMission {

class SpotManager : public Engine::Behaviour {
public:
    // Choose and place.
    virtual void PlaceSpots();
    // Appends the usable spots (present, active, placeable) to the usable list; not cleared first.
    virtual void GetSpotList();
    // Draws the count and the spots, moving each chosen spot out of the usable list.
    std::vector<Engine::Ref<Spot>> Randomize();
    // Destroys every spot (at the end of the frame); the "Props" of chosen spots move to the root first.
    void DestroySpots();

    const std::vector<Engine::Ref<Spot>>& Spots() const { return _spots; }
    const std::vector<Engine::Ref<Spot>>& OnSightSpots() const { return _onSightSpots; }
    const std::vector<Engine::Ref<Spot>>& ChoosenSpots() const { return _choosenSpots; }
    const std::vector<int>& ChooseCounts() const { return _chooseCounts; }

    static void Reflect(auto& t) {
        t.Field("_chooseCounts", &SpotManager::_chooseCounts)
            .Field("_autoPlaceSpot", &SpotManager::_autoPlaceSpot)
            .Field("_autoUpdateSpotlist", &SpotManager::_autoUpdateSpotlist)
            .Field("_spots", &SpotManager::_spots);
    }

    void Awake() override;
    void Update() override;

protected:
    std::vector<int> _chooseCounts{1};
    bool _autoPlaceSpot = true;
    bool _autoUpdateSpotlist = false;
    std::vector<Engine::Ref<Spot>> _spots;
    std::vector<Engine::Ref<Spot>> _onSightSpots;
    std::vector<Engine::Ref<Spot>> _choosenSpots;
    int _childCount = 0;
};

// Places persons of _personList through person spots, optionally dressed by the controller's attachment.
// The spot template, city bounds, place count, masks and tag conditions of the three kinds are authoring
// data for laying out spots; no run-time behaviour reads them (but the target ground mask).
class PersonSpotManager final : public SpotManager {
public:
    const std::vector<Engine::Ref<Person::Person>>& PersonList() const { return _personList; }
    void PlaceSpots() override;

    static void Reflect(auto& t) {
        SpotManager::Reflect(t);
        t.Field("_spotPrefab", &PersonSpotManager::_spotPrefab)
            .Field("_cityBounds", &PersonSpotManager::_cityBounds)
            .Field("_spotPlaceCount", &PersonSpotManager::_spotPlaceCount)
            .Field("_placeLayerMask", &PersonSpotManager::_placeLayerMask)
            .Field("_distanceLayerMask", &PersonSpotManager::_distanceLayerMask)
            .Field("_placeTagsCondition", &PersonSpotManager::_placeTagsCondition)
            .Field("_personList", &PersonSpotManager::_personList)
            .Field("_applyRandomAttach", &PersonSpotManager::_applyRandomAttach);
    }

private:
    Engine::Ref<Spot> _spotPrefab;
    std::vector<Engine::Ref<Volume>> _cityBounds;
    float _spotPlaceCount = 0.0f;
    Engine::LayerMaskField _placeLayerMask, _distanceLayerMask;
    std::vector<std::string> _placeTagsCondition;
    std::vector<Engine::Ref<Person::Person>> _personList;
    bool _applyRandomAttach = false;
};

// Places targets of _personList on the ground below target spots in view, optionally dressed by the
// attachment component on the manager's own object.
class TargetSpotManager final : public SpotManager {
public:
    const std::vector<Engine::Ref<Person::Person>>& PersonList() const { return _personList; }
    int PlaceLayerMask() const { return _palceLayerMask; }
    void PlaceSpots() override;

    static void Reflect(auto& t) {
        SpotManager::Reflect(t);
        t.Field("_targetSpotPrefab", &TargetSpotManager::_targetSpotPrefab)
            .Field("_cityBounds", &TargetSpotManager::_cityBounds)
            .Field("_spotPlaceCount", &TargetSpotManager::_spotPlaceCount)
            .Field("_palceLayerMask", &TargetSpotManager::_palceLayerMask)
            .Field("_distancelayerMask", &TargetSpotManager::_distancelayerMask)
            .Field("_placeTagsCondition", &TargetSpotManager::_placeTagsCondition)
            .Field("_personList", &TargetSpotManager::_personList)
            .Field("_applyAttachment", &TargetSpotManager::_applyAttachment);
    }

private:
    Engine::Ref<Spot> _targetSpotPrefab;
    std::vector<Engine::Ref<Volume>> _cityBounds;
    float _spotPlaceCount = 0.0f;
    Engine::LayerMaskField _palceLayerMask, _distancelayerMask;
    std::vector<std::string> _placeTagsCondition;
    std::vector<Engine::Ref<Person::Person>> _personList;
    bool _applyAttachment = false;
};

// Places hittable objects of _hitableList through person spots.
class HitableSpotManager final : public SpotManager {
public:
    const std::vector<Engine::Ref<Hitable>>& HitableList() const { return _hitableList; }
    void PlaceSpots() override;

    static void Reflect(auto& t) {
        SpotManager::Reflect(t);
        t.Field("_spotPrfab", &HitableSpotManager::_spotPrfab)
            .Field("_cityBounds", &HitableSpotManager::_cityBounds)
            .Field("_spotPlacecount", &HitableSpotManager::_spotPlacecount)
            .Field("_placeLayerMask", &HitableSpotManager::_placeLayerMask)
            .Field("_distanceLayerMask", &HitableSpotManager::_distanceLayerMask)
            .Field("_placeTagsCondition", &HitableSpotManager::_placeTagsCondition)
            .Field("_hitableList", &HitableSpotManager::_hitableList);
    }

private:
    Engine::Ref<Spot> _spotPrfab;
    Engine::Ref<Volume> _cityBounds;
    float _spotPlacecount = 0.0f;
    Engine::LayerMaskField _placeLayerMask, _distanceLayerMask;
    std::vector<std::string> _placeTagsCondition;
    std::vector<Engine::Ref<Hitable>> _hitableList;
};

}  // namespace RandomMission
