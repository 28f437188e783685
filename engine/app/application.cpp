/*
 * Keeps one process-wide record of settings and requests behind static accessors. Setters store
 * what they are given without checking it, and nothing here acts on a request: Quit and OpenURL
 * only leave a note that the caller driving the frames reads back and then clears. A reset hook
 * restores just the part of the record that belongs to a run, while ResetForTests replaces the
 * whole of it. PlayerPrefs reads the persistent folder from here whenever it needs its own.
 */
#include "engine/app/application.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {

// Builds the path only; no folder is created here. With a system temporary folder of /var/tmp,
// "cache" gives /var/tmp/kestrova/cache.
std::string TempSubfolder(const char* name) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    // The error_code overload reports failure instead of throwing, which matters because this runs
    // inside the member initializers of ApplicationState.
    if (ec) base = "/tmp";
    return (base / "kestrova" / name).string();
}

struct ApplicationState {
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string systemLanguage = "English";
    std::string persistentDataPath = TempSubfolder("persistent");
    std::string temporaryCachePath = TempSubfolder("cache");
    std::string streamingAssetsPath = "content";
    NetworkReachability reachability = NetworkReachability::NotReachable;
    int targetFrameRate = -1;
    ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;
    bool focused = true;
    bool quitRequested = false;
    // Meaningful only while quitRequested is true, since 0 is also a valid code to quit with.
    int quitExitCode = 0;
    std::vector<std::string> openedURLs;
};

// Built on first call, so static initializers in other source files can use it whatever order they
// run in.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// What a run asked of the application (quit, links, frame rate) and its focus belong to that run; the
// facts boot code sets before Engine::Initialize (version, platform, folders, reachability) stay.
[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("Engine.Application.Requests", [] {
    ApplicationState& s = State();
    // A freshly built state supplies the values, so the defaults are written once, in the struct.
    // A new field that belongs to a run must also be copied below, or it survives the reset.
    const ApplicationState fresh;
    s.targetFrameRate = fresh.targetFrameRate;
    s.backgroundLoadingPriority = fresh.backgroundLoadingPriority;
    s.focused = fresh.focused;
    s.quitRequested = fresh.quitRequested;
    s.quitExitCode = fresh.quitExitCode;
    s.openedURLs.clear();
});

}  // namespace

const std::string& Application::version() { return State().version; }
void Application::set_version(std::string version) { State().version = std::move(version); }

RuntimePlatform Application::platform() { return State().platform; }
void Application::set_platform(RuntimePlatform platform) { State().platform = platform; }

const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::set_persistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }
const std::string& Application::temporaryCachePath() { return State().temporaryCachePath; }
void Application::set_temporaryCachePath(std::string path) { State().temporaryCachePath = std::move(path); }
const std::string& Application::streamingAssetsPath() { return State().streamingAssetsPath; }
void Application::set_streamingAssetsPath(std::string path) { State().streamingAssetsPath = std::move(path); }

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::set_internetReachability(NetworkReachability reachability) { State().reachability = reachability; }

const std::string& Application::systemLanguage() { return State().systemLanguage; }
void Application::set_systemLanguage(std::string language) { State().systemLanguage = std::move(language); }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::set_targetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
ThreadPriority Application::backgroundLoadingPriority() { return State().backgroundLoadingPriority; }
void Application::set_backgroundLoadingPriority(ThreadPriority priority) { State().backgroundLoadingPriority = priority; }

bool Application::isFocused() { return State().focused; }
void Application::set_isFocused(bool focused) { State().focused = focused; }

// A second call before the first is handled overwrites the exit code: Quit(1) followed by Quit(0)
// ends with 0.
void Application::Quit(int exitCode) {
    State().quitRequested = true;
    State().quitExitCode = exitCode;
}
bool Application::quitRequested() { return State().quitRequested; }
int Application::quitExitCode() { return State().quitExitCode; }
void Application::ClearQuitRequest() {
    State().quitRequested = false;
    State().quitExitCode = 0;
}

void Application::OpenURL(const std::string& url) { State().openedURLs.push_back(url); }
// Refers to the live list, so a later OpenURL or clear changes what the caller sees; copy it to
// keep a snapshot.
const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }
void Application::ClearOpenedURLs() { State().openedURLs.clear(); }

void Application::ResetForTests() { State() = ApplicationState{}; }

}  // namespace Engine
