#pragma once
// Facts about the running application, and the requests game code makes of it (quit, open a link).
// The headless engine has no operating system under it: every fact has a sensible default and a setter
// for the runner and tests, and every request is recorded for the frame loop (and tests) to act on.
// Pause, focus and quit notices to behaviours are sent by the frame loop, not from here.
// Engine::Reset() forgets the requests of the run (quit, opened links, target frame rate) and gives the
// focus back; the facts (version, platform, folders, reachability) are configuration and stay.
// Main thread only.
#include <string>
#include <vector>

namespace Engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor,
};

// How eagerly asynchronous loads run beside the frame (recorded; the headless loads are not threaded).
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Application {
public:
    // The application's version text; "1.0.0" until set.
    static const std::string& version();
    static void set_version(std::string version);

    // Android until set.
    static RuntimePlatform platform();
    static void set_platform(RuntimePlatform platform);
    // Always false: the headless engine is a player, never an editor.
    static bool isEditor() { return false; }

    // The folder for files kept between runs (saves, preferences); <temp>/kestrova/persistent until set.
    static const std::string& persistentDataPath();
    static void set_persistentDataPath(std::string path);
    // The folder for files that may be thrown away (downloads, caches); <temp>/kestrova/cache until set.
    static const std::string& temporaryCachePath();
    static void set_temporaryCachePath(std::string path);
    // The folder of the shipped content files; "content" (relative to the working folder) until set.
    static const std::string& streamingAssetsPath();
    static void set_streamingAssetsPath(std::string path);

    // NotReachable until set: the headless engine has no network of its own.
    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability reachability);

    // The device's language by its English name ("English", "German", ...); "English" until set.
    static const std::string& systemLanguage();
    static void set_systemLanguage(std::string language);

    // Recorded only; the frame loop may honour it. -1 (the platform's default) until set.
    static int targetFrameRate();
    static void set_targetFrameRate(int framesPerSecond);

    // Recorded only; Normal until set, and again after an engine reset.
    static ThreadPriority backgroundLoadingPriority();
    static void set_backgroundLoadingPriority(ThreadPriority priority);

    // Whether the application has the input focus; true until set.
    static bool isFocused();
    static void set_isFocused(bool focused);

    // Asks the application to end: recorded, and the frame loop sends the quit notice and stops.
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int quitExitCode();
    // Forgets a quit request (after the frame loop has handled it).
    static void ClearQuitRequest();

    // Opening a link is recorded, never performed.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void ClearOpenedURLs();

    // Every fact back to its default, every record cleared.
    static void ResetForTests();
};

}  // namespace Engine
