#pragma once
// The phone platform's game service (sign-in of the local player) and its package facts: the packages
// installed on the device and this app's own package name.
//
// The fake game service answers an authenticate in a later frame (the frame step's AfterUpdate hook
// "Platform.GameServices", or `DispatchReplies()`), with the scripted outcomes in order and then success;
// a success signs in the configured local user. The engine's reset drops pending answers and the
// signed-in state; the configured user, outcomes and package facts are configuration and stay.
// Main thread only.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct GameServicesUser {
    std::string id;
    std::string userName;
    bool authenticated = false;
};

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // The signed-in local user (authenticated false before a successful sign-in).
    virtual GameServicesUser LocalUser() const = 0;
};

class FakeGameServices final : public GameServices {
public:
    void Authenticate(std::function<void(bool success)> done) override;
    GameServicesUser LocalUser() const override;

    void SetAccount(std::string id, std::string userName);
    void QueueOutcome(bool success) { outcomes_.push_back(success); }
    void DispatchReplies(bool all = false);
    int AuthenticateCalls() const { return calls_; }
    // Back to signed out with nothing pending (the configured account and outcomes stay).
    void ResetRun();

private:
    struct Pending {
        int frame;
        bool success;
        std::function<void(bool)> done;
    };
    std::string id_ = "G0";
    std::string userName_ = "Player";
    bool signedIn_ = false;
    int calls_ = 0;
    std::deque<bool> outcomes_;
    std::deque<Pending> pending_;
};

// The one game service of the process.
FakeGameServices& CurrentGameServices();

// The device's installed packages (none until set) and this app's package name ("com.halvane.kestrova"
// until set).
const std::vector<std::string>& InstalledPackages();
void SetInstalledPackages(std::vector<std::string> packages);
const std::string& ApplicationIdentifier();
void SetApplicationIdentifier(std::string packageName);

}  // namespace Platform
