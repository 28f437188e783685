#pragma once
// The hub's own analytics events, told to the vocabulary the services install (services/ sits above the
// hub); a recording stand-in that counts the calls answers until then. Installed faces are borrowed.
namespace Hub {

class IHubAnalytics {
public:
    virtual ~IHubAnalytics() = default;
    // Starting a level spent the last of the profile's energy (the hub's selected level is that level).
    virtual void OutOfEnergy() = 0;
};

class RecordingHubAnalytics final : public IHubAnalytics {
public:
    void OutOfEnergy() override { ++outOfEnergy; }
    int outOfEnergy = 0;
};

IHubAnalytics& HubAnalytics();
void InstallHubAnalytics(IHubAnalytics* analytics);
// The stand-in itself, for tests; the engine's reset sets its count back to 0.
RecordingHubAnalytics& RecordedHubAnalytics();

}  // namespace Hub
