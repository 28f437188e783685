/*
 * Simulates sign-in with delayed answers: Authenticate fixes the outcome and queues it with the
 * current frame, and a per-frame hook hands it to the caller's callback later. The service, the
 * package list and the package name are each a single object for the whole process.
 */
#include "platform/game_services.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"

namespace Platform {

namespace {

[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Platform.GameServices", [] { CurrentGameServices().ResetRun(); });

// The static initialiser makes the registration happen once, on the first Authenticate, however
// many follow.
void EnsureDeliveryHook() {
    static const bool registered = [] {
        Engine::Frame::Register(Engine::Frame::Hook::AfterUpdate, "Platform.GameServices",
                                [] { CurrentGameServices().DispatchReplies(false); });
        return true;
    }();
    (void)registered;
}

std::vector<std::string>& Packages() {
    static std::vector<std::string> packages;
    return packages;
}

std::string& PackageName() {
    static std::string name = "com.halvane.kestrova";
    return name;
}

}  // namespace

void FakeGameServices::Authenticate(std::function<void(bool success)> done) {
    ++calls_;
    EnsureDeliveryHook();
    bool success = true;
    if (!outcomes_.empty()) {
        // Taken at the request, not at delivery, so an outcome queued afterwards applies only to
        // later requests.
        success = outcomes_.front();
        outcomes_.pop_front();
    }
    pending_.push_back({Engine::Time::frameCount(), success, std::move(done)});
}

GameServicesUser FakeGameServices::LocalUser() const {
    if (!signedIn_) return {};
    return {id_, userName_, true};
}

void FakeGameServices::SetAccount(std::string id, std::string userName) {
    id_ = std::move(id);
    userName_ = std::move(userName);
}

void FakeGameServices::DispatchReplies(bool all) {
    const int frame = Engine::Time::frameCount();
    // Fixed before the loop, so a request made inside a callback waits for another pass even when
    // all is true. The empty check covers a callback that resets the run.
    std::size_t count = pending_.size();
    while (count-- > 0 && !pending_.empty()) {
        if (!all && pending_.front().frame >= frame) break;
        // Moved out and removed before the callback runs, since the callback may change the queue.
        Pending answer = std::move(pending_.front());
        pending_.pop_front();
        // Set before the callback, so LocalUser already returns the account there; a failed answer
        // does not undo an earlier sign-in.
        if (answer.success) signedIn_ = true;
        if (answer.done) answer.done(answer.success);
    }
}

void FakeGameServices::ResetRun() {
    pending_.clear();
    signedIn_ = false;
    calls_ = 0;
}

FakeGameServices& CurrentGameServices() {
    static FakeGameServices services;
    return services;
}

const std::vector<std::string>& InstalledPackages() { return Packages(); }
void SetInstalledPackages(std::vector<std::string> packages) { Packages() = std::move(packages); }
const std::string& ApplicationIdentifier() { return PackageName(); }
void SetApplicationIdentifier(std::string packageName) { PackageName() = std::move(packageName); }

}  // namespace Platform
