// kestrova: the headless runner. Boots the engine on the shipped content, loads the first scene (the
// splash), steps frames at a fixed rate for the requested time and prints what happened: every scene,
// the configuration's source, the bundles, the hub's game and energy, the mission or menus screen reached.
// Online (or with --realtime) the frames keep to the wall clock, as on a phone; offline they run as fast
// as they can.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "devtools/profiler/profiler_types.hpp"
#include "devtools/test_scenes/screen_test_types.hpp"
#include "devtools/test_scenes/widget_test_types.hpp"
#include "engine/app/application.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/frame.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_driver.hpp"
#include "engine/ui/ui_script.hpp"
#include "app/auto_player.hpp"
#include "app/frame_pacer.hpp"
#include "app/mission_report.hpp"
#include "app/notifications_report.hpp"
#include "app/road_report.hpp"
#include "app/runner_clock.hpp"
#include "app/hub_template_overlay.hpp"
#include "platform/ad_mediation.hpp"
#include "services/ads/control.hpp"
#include "services/ads/native/native_ads_types.hpp"
#include "services/services_start_up.hpp"
#include "services/analytics/fps_analyzer.hpp"
#include "services/notifications/local_notifications.hpp"
#include "services/rating/app_rater.hpp"
#include "app/analytics_report.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "ui/menus/mission_menus_types.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "ui/menus/weapon_view_types.hpp"
#include "game/state/startup/startup_types.hpp"
#include "mods/kinds/mod_kind_types.hpp"
#include "mods/ui/ui_mod_popup.hpp"
#include "services/social/ui_social_window.hpp"
#include "store/store.hpp"
#include "game/mission/level_controller.hpp"

namespace {

namespace fs = std::filesystem;

// The automatic player's bounds, seconds of real time: a mission given up, a screen or a mission not
// reached.
constexpr float kMissionSeconds = 300.0f;
constexpr float kReachSeconds = 120.0f;
constexpr float kScreenWaitSeconds = 60.0f;

// NaN passes every range check (each comparison with it is false), so it is refused by name; infinities
// are refused here too rather than left to each range. Text that is no number is left to the conversion.
const CLI::Validator kFiniteNumber(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || std::isfinite(value)) return {};
        return "Value " + text + " is not a finite number";
    },
    "", "FINITE");

// Why the content folder cannot serve, or nothing when it can be read.
std::optional<std::string> ContentFolderProblem(const std::string& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (status.type() == fs::file_type::not_found) return "does not exist";
    if (ec) return "cannot be read: " + ec.message();
    if (!fs::is_directory(status)) return "is not a folder";
    fs::directory_iterator probe(folder, ec);
    if (ec) return "cannot be read: " + ec.message();
    return std::nullopt;
}

// The script's steps, or nothing with `problem` saying why the file cannot serve.
std::optional<std::string> ReadScript(const std::string& path, std::string& problem) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) problem = "does not exist";
    else if (ec) problem = "cannot be read: " + ec.message();
    else if (fs::is_directory(status)) problem = "is a folder, not a file of steps";
    else if (!fs::is_regular_file(status)) problem = "is not a regular file";
    if (!problem.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

// The automatic player's script steps: "aim TARGET", "fire", "zoom VALUE", "wait-screen NAME [SECONDS]",
// "play-mission" (the mission on screen, from its briefing to its end) and "pass-end-screens" (next
// through the end screens to the next briefing or the menus). False when the words are none of them.
bool PlayerStep(Runner::AutoPlayer& player, const std::vector<std::string>& words, std::string& error) {
    const std::string& step = words.front();
    if (step == "aim" && words.size() == 2) {
        player.Aim(words[1], error);
    } else if (step == "fire" && words.size() == 1) {
        player.Fire(error);
    } else if (step == "zoom" && words.size() == 2) {
        char* end = nullptr;
        const float value = std::strtof(words[1].c_str(), &end);
        if (end == words[1].c_str() || *end != '\0' || !std::isfinite(value) || value < 0 || value > 1)
            error = "expected a zoom from 0 to 1, not \"" + words[1] + "\"";
        else
            player.Zoom(value, error);
    } else if (step == "wait-screen" && (words.size() == 2 || words.size() == 3)) {
        char* end = nullptr;
        const float seconds = words.size() == 3 ? std::strtof(words[2].c_str(), &end) : kScreenWaitSeconds;
        if (words.size() == 3 && (end == words[2].c_str() || *end != '\0' || !(seconds >= 0)))
            error = "expected seconds, not \"" + words[2] + "\"";
        else if (!player.WaitScreen(words[1], seconds))
            error = fmt::format("the screen {} was not shown within {} s (shown: \"{}\")", words[1], seconds,
                                Runner::AutoPlayer::CurrentScreen());
    } else if (step == "play-mission" && words.size() == 1) {
        if (!player.PlayMission(false, kMissionSeconds)) error = "the mission did not end";
    } else if (step == "pass-end-screens" && words.size() == 1) {
        if (!player.PassEndScreens(false, kReachSeconds)) error = "the end screens led nowhere";
    } else {
        return false;
    }
    return true;
}

// Plays from wherever the start-up road led (a mission or the menus) until `missions` missions have
// ended, losing the `lose`-th on purpose and retrying it. Answers why the run fell short, or nothing.
std::optional<std::string> PlayCampaign(Runner::AutoPlayer& player, const Runner::MissionReport& report, int missions,
                                        int lose, float frame) {
    while (report.Ended() < missions) {
        if (!LevelController::Instance() && !player.PickMissionOnMap(kReachSeconds))
            return fmt::format("{} of {} missions played: no mission could be started", report.Ended(), missions);
        const int ended = report.Ended();
        const bool losing = ended + 1 == lose;
        if (!player.PlayMission(losing, kMissionSeconds))
            return fmt::format("mission {} never ended; the run stops here", ended + 1);
        // A result is acted on a frame or two after it is known; the report closes the mission then.
        Engine::UI::Driver::WaitFor([&] { return report.Ended() > ended; }, kReachSeconds, frame);
        if (report.Ended() == ended) return fmt::format("mission {} ended without a win or a fail", ended + 1);
        // The last mission's end screen stays up (the next mission would spend the energy the summary
        // shows); the others are pressed through.
        if (report.Ended() == missions) {
            if (!player.WaitScreen("UIWinChooser", kReachSeconds, "UILostMission"))
                return fmt::format("mission {} showed no end screen", missions);
        } else if (!player.PassEndScreens(losing, kReachSeconds))
            return fmt::format("{} of {} missions played: the end screens led nowhere", report.Ended(), missions);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"kestrova: the game, headless"};
    double seconds = 10;
    std::string dataDir;
    std::string contentDir = KESTROVA_CONTENT_DIR;
    std::string startScene = "Splash";
    bool offline = true;
    unsigned seed = 1;
    int fps = 30;
    std::string scriptPath;
    bool realtime = false;
    int missions = 0;
    int lose = 0;
    bool verbose = false;
    bool watchedVideos = false;
    std::string tournamentServer;
    std::string clockStart;
    bool tournaments = false;
    bool signIn = false;
    cli.add_option("--seconds", seconds, "how long to play, in game seconds")
        ->check(kFiniteNumber)
        ->check(CLI::Range(0.0, 86400.0));
    cli.add_option("--data-dir", dataDir, "the player's persistent folder (save, preferences)");
    cli.add_option("--content", contentDir, "the shipped content folder");
    cli.add_option("--scene", startScene, "the first scene");
    cli.add_flag("--offline,!--online", offline,
                 "without network (the default): every online service uses its fall-back; --online lets them reach "
                 "their servers, with the frames kept to the wall clock");
    cli.add_flag("--realtime", realtime,
                 "keeps the frames to the wall clock offline too (offline they run as fast as they can)");
    cli.add_option("--seed", seed, "the random seed");
    cli.add_option("--fps", fps, "frames per second (of real time when the frames keep to the wall clock)")
        ->check(kFiniteNumber)
        ->check(CLI::Range(1, 240));
    cli.add_option("--script", scriptPath, "a file of scripted steps (click, toggle, drag, back, wait, expect-text, ...) played first");
    cli.add_option("--missions", missions, "plays until this many missions have ended (the automatic player)")
        ->check(CLI::Range(0, 1000));
    cli.add_option("--lose", lose, "the automatic player loses this mission (counted from 1) on purpose, by not firing")
        ->check(CLI::Range(0, 1000));
    cli.add_flag("--verbose", verbose, "prints every in-level bus event and every screen change");
    cli.add_flag("--watched-videos", watchedVideos,
                 "the ad-mediation stand-in always has a rewarded video ready and every one is watched to the end "
                 "(without it no video is ever ready: no ad network runs headless)");
    cli.add_option("--tournament-server", tournamentServer,
                   "the tournament server's base address (http:// or https://) for the hub's tournament client "
                   "(the shipped game has none)");
    cli.add_option("--clock-start", clockStart,
                   "a device clock starting at this UTC time (yyyy-MM-ddTHH:mm:ssZ) and moving on with the frames "
                   "(without it the machine's clock)");
    cli.add_flag("--tournaments", tournaments,
                 "a developer switch: opens the tournament screens for this run (the shipped game keeps them shut "
                 "behind the beta dialog)");
    cli.add_flag("--sign-in", signIn,
                 "switches the game-services sign-in on for this run (the shipped game keeps it off): the device's "
                 "game service signs its player in and the hub adopts the account");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help asked for is a success; every refused option means the run could not start.
        return cli.exit(e) == 0 ? 0 : 1;
    }

    // Every refusal comes before the engine starts, so a bad option plays nothing and logs nothing else.
    if (lose > missions) {
        // A mission to lose beyond those played would never be lost: the run could not do what it was asked.
        std::fprintf(stderr, "kestrova: --lose %d names a mission past --missions %d\n", lose, missions);
        return 1;
    }
    if (std::optional<std::string> problem = ContentFolderProblem(contentDir)) {
        std::fprintf(stderr, "kestrova: the content folder \"%s\" %s\n", contentDir.c_str(), problem->c_str());
        return 1;
    }
    std::optional<std::string> script;
    if (!scriptPath.empty()) {
        std::string problem;
        script = ReadScript(scriptPath, problem);
        if (!script) {
            std::fprintf(stderr, "kestrova: the script \"%s\" %s\n", scriptPath.c_str(), problem.c_str());
            return 1;
        }
    }
    if (!tournamentServer.empty()) {
        if (std::optional<std::string> problem = Runner::TournamentServerProblem(tournamentServer)) {
            std::fprintf(stderr, "kestrova: --tournament-server \"%s\" %s\n", tournamentServer.c_str(), problem->c_str());
            return 1;
        }
    }
    std::optional<System::DateTime> clockStartTime;
    if (!clockStart.empty()) {
        clockStartTime = Runner::RunnerClock::ParseStart(clockStart);
        if (!clockStartTime) {
            std::fprintf(stderr, "kestrova: --clock-start \"%s\" is not a UTC time as yyyy-MM-ddTHH:mm:ssZ\n",
                         clockStart.c_str());
            return 1;
        }
    }
    const bool paced = realtime || !offline;

    if (dataDir.empty()) dataDir = (fs::temp_directory_path() / "kestrova").string();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "kestrova: cannot create the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
        return 1;
    }

    int errors = 0;
    int sink = Engine::Debug::AddSink([&errors](const Engine::LogEntry& e) {
        if (e.type == Engine::LogType::Error || e.type == Engine::LogType::Exception) ++errors;
        std::printf("[%s] %s\n", Engine::Debug::TypeName(e.type), e.message.c_str());
    });

    // The clock comes before the engine, so nothing reads the machine's clock first.
    std::optional<Runner::RunnerClock> clock;
    if (clockStartTime) clock.emplace(*clockStartTime);

    Engine::Settings settings;
    settings.contentFolder = contentDir;
    settings.persistentFolder = dataDir;
    settings.seed = seed;
    Engine::Initialize(settings);
    Engine::Application::set_version(KESTROVA_VERSION);
    if (clock) clock->FollowFrames();
    Runner::HubTemplateOverlay overlay;
    if (!tournamentServer.empty()) overlay.UseTournamentServer(tournamentServer);
    if (signIn) overlay.SignIn();
    if (!overlay.Empty()) {
        std::string problem;
        if (!overlay.Install(contentDir, problem)) {
            std::fprintf(stderr, "kestrova: %s\n", problem.c_str());
            Engine::Reset();
            Engine::Debug::RemoveSink(sink);
            return 1;
        }
    }
    Engine::Application::set_internetReachability(offline ? Engine::NetworkReachability::NotReachable
                                                          : Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RegisterAppTypes();
    Store::RegisterStoreTypes();
    Kestrova::UI::Menus::RegisterSocialTypes();
    Player::Mod::UI::RegisterModsTypes();
    Player::Mod::RegisterModKindTypes();
    RegisterStartupTypes();
    Kestrova::UI::RegisterMenuFrameworkTypes();
    Kestrova::UI::Menus::RegisterMissionMenusTypes();
    Kestrova::UI::Menus::RegisterWeaponViewTypes();
    RegisterFPSAnalyzerTypes();
    zovak::RTO::RegisterProfilerTypes();
    DevTools::RegisterScreenTestTypes();
    DevTools::RegisterWidgetTestTypes();
    HVFramework::Services::AdsModule::RegisterNativeAdsTypes();
    HVFramework::Services::LocalNotification::RegisterLocalNotificationsTypes();
    HVFramework::Misc::RegisterRatingTypes();
    KestrovaServices::StartUp();
    // Set before the first scene, so no screen has read it yet; the shipped game never sets it.
    App::ZevadEreEnabled = tournaments;
    Platform::DefaultRecordingAdMediation().SetVideoAvailable(watchedVideos);
    std::printf("kestrova %s: content %s, data %s, seed %u, %d fps %s\n", Engine::Application::version().c_str(),
                contentDir.c_str(), dataDir.c_str(), seed, fps,
                paced ? "kept to the wall clock" : "as fast as they run");

    auto loaded = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene scene, Engine::LoadSceneMode) {
        std::printf("scene loaded: %s (%d root objects)\n", scene.name().c_str(), scene.rootCount());
    });
    const auto print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    Runner::RoadReport road(print);
    Runner::MissionReport missionReport(print, verbose);
    if (auto* analytics = HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance())
        analytics->AddLogger(std::make_shared<Runner::AnalyticsReport>(print));
    // Polled at the end of every frame, whoever steps it (the loop, the script or the automatic player).
    const Engine::Frame::HookId reportHook = Engine::Frame::Register(
        Engine::Frame::Hook::Audio, "Runner.Report", [&road, &missionReport] {
            road.Poll();
            missionReport.Poll();
        }, INT_MAX - 1);
    if (!Engine::SceneManager::LoadScene(startScene)) {
        Engine::Frame::Unregister(reportHook);
        Engine::Debug::RemoveSink(sink);
        return 1;
    }
    const float frame = 1.0f / static_cast<float>(fps);
    // The wait sits at the end of every frame, so the script's frames keep to the clock as the loop's do.
    std::optional<Runner::FramePacer> pacer;
    Engine::Frame::HookId paceHook = 0;
    if (paced) {
        pacer.emplace(fps);
        paceHook = Engine::Frame::Register(
            Engine::Frame::Hook::Audio, "Runner.WallClock", [&pacer] { pacer->FrameEnded(); }, INT_MAX);
    }
    const int firstFrame = Engine::Time::frameCount();
    Runner::AutoPlayer player(print, frame);
    std::optional<std::string> shortfall;
    if (script) {
        const std::string name = fs::path(scriptPath).filename().string();
        Engine::UI::ScriptResult r = Engine::UI::RunScript(
            *script, name, frame, [](const std::string& step) { std::printf("script: %s\n", step.c_str()); },
            [&player](const std::vector<std::string>& words, std::string& error) { return PlayerStep(player, words, error); });
        std::printf("script %s: %d steps, %d refused presses, %d failures\n", name.c_str(), r.steps, r.refusals, r.failures);
    }
    if (missions > 0) shortfall = PlayCampaign(player, missionReport, missions, lose, frame);
    int frames = Engine::Time::frameCount() - firstFrame;
    while (Engine::Time::realtimeSinceStartup() + 1e-6 < seconds && !Engine::IsQuitting() && missions == 0) {
        Engine::Step(frame);
        ++frames;
    }
    frames = Engine::Time::frameCount() - firstFrame;
    // The player leaves the game (a quit already did): what the phone keeps afterwards.
    if (!Engine::IsQuitting()) Engine::SetApplicationPause(true);
    Runner::PrintScheduledNotifications(print);
    if (missions > 0 || missionReport.Ended() > 0) std::printf("%s\n", missionReport.Summary().c_str());
    if (shortfall) Engine::Debug::LogError("kestrova: " + *shortfall);
    std::printf("played %d frames, %.2f s of game time; %d error lines\n", frames, Engine::Time::time(), errors);
    if (paceHook) Engine::Frame::Unregister(paceHook);
    Engine::Frame::Unregister(reportHook);
    Engine::Reset();
    Engine::Debug::RemoveSink(sink);
    return errors == 0 ? 0 : 2;
}
