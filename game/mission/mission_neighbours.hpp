#pragma once
// The narrow faces through which the mission runtime reaches the layers above the game (the menus' top
// bar, the analytics vocabulary) and the persons and hittable objects that register with the
// controller. Each upper face has a recording stand-in that
// answers until its subsystem installs the real one; the installed face is per run (an engine reset
// puts the stand-in back).
#include <cstdint>
#include <string>
#include <vector>

class LevelData;

namespace WeaponDatas {
class WeaponData;
}

namespace Mission {

// A person's body as the controller sees it: its hit colliders follow the level's collider scales.
class IPerson {
public:
    virtual ~IPerson() = default;
    virtual void UpdateColliders() = 0;
};

// A shootable object that is not a person.
class IHitable {
public:
    virtual ~IHitable() = default;
};

// The menus' top bar (`UITopBar.Locked`, `UITopBar.ViewState`).
class ITopBar {
public:
    enum class CurrentTopBarViewState : int32_t { Default = 0, Tournament = 1 };
    virtual ~ITopBar() = default;
    virtual void SetLocked(bool locked) = 0;
    virtual void SetViewState(CurrentTopBarViewState state) = 0;
};

// The game's analytics vocabulary for levels (`KestrovaAnalystics`).
class ILevelAnalytics {
public:
    // `WeaponOfferSource` values.
    enum class WeaponOfferSource : int32_t { OneTimeOffer = 1, NewRegionOffer = 5 };
    virtual ~ILevelAnalytics() = default;
    virtual void StartLevel(LevelData& level) = 0;
    virtual void WinLevel(LevelData& level) = 0;
    virtual void LoseLevel(LevelData& level, const std::string& failMessage) = 0;
    virtual void LogOfferPrint(WeaponDatas::WeaponData& offer, WeaponOfferSource source) = 0;
};

class RecordingTopBar final : public ITopBar {
public:
    void SetLocked(bool value) override { locked.push_back(value); }
    void SetViewState(CurrentTopBarViewState state) override { viewStates.push_back(state); }
    std::vector<bool> locked;
    std::vector<CurrentTopBarViewState> viewStates;
};

// Lines such as "StartLevel city_1", "LoseLevel city_1 TargetLost".
class RecordingLevelAnalytics final : public ILevelAnalytics {
public:
    void StartLevel(LevelData& level) override;
    void WinLevel(LevelData& level) override;
    void LoseLevel(LevelData& level, const std::string& failMessage) override;
    void LogOfferPrint(WeaponDatas::WeaponData& offer, WeaponOfferSource source) override;
    std::vector<std::string> lines;
};

// The installed faces (the recording stand-ins until one is installed). Installed faces are borrowed.
ITopBar& TopBar();
void InstallTopBar(ITopBar* topBar);
ILevelAnalytics& LevelAnalytics();
void InstallLevelAnalytics(ILevelAnalytics* analytics);
// The stand-ins themselves, for tests.
RecordingTopBar& RecordedTopBar();
RecordingLevelAnalytics& RecordedLevelAnalytics();

}  // namespace Mission
