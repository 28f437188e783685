// Switching the menus between two screens of 50 windows with two tweens each (0.1 s, real time): through
// the window manager's ShowWindows, stepping frames until both of its pending lists are empty, beside the
// same deactivations, activations and tween plays done directly on the objects. Prints the ratio of the
// medians measured in the same run (goal: at most 1.5x).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/menu/ui_window_manager.hpp"

namespace {

// Times two ways of swapping one set of fifty objects for another and prints how the two compare.
// Both benchmarks create their scene with Build and bring up the first screen before the timed
// loop. Each iteration then makes one complete switch, stepping the engine until nothing is left
// to do, and flips a flag so the next one goes the opposite way. The engine's state is global, so
// each benchmark resets it before building and again at the end. The medians travel through the
// reporter to main, which looks them up by benchmark name.
constexpr int kWindows = 50;
constexpr float kFrame = 1.0f / 60.0f;

// The pointers are plain references into the engine's scene, valid only until the next
// Engine::Reset. When Build runs without windows, manager stays null and a and b stay empty, so
// SwitchDirectly may use only the object lists.
struct Screens {
    HVFramework::Menu::UIWindowManager* manager = nullptr;
    HVFramework::Menu::UIWindowManager::WindowList a, b;
    std::vector<Engine::GameObject*> objectsA, objectsB;
};

Engine::Tween* AddTween(Engine::GameObject* go, Engine::TweenKind kind) {
    auto* tween = go->AddComponent<Engine::Tween>();
    tween->set_kind(kind);
    tween->set_from({0.5f, 0.5f, 0.5f, 0.0f});
    tween->set_to({1, 1, 1, 1});
    // 0.1 s is the length of six frames of kFrame, so a switch has to be stepped over several
    // frames and can't finish within the call that starts it.
    tween->set_duration(0.1f);
    tween->set_ignoreTimeScale(true);
    return tween;
}

// With `windows`, each object carries a UIWindow below a manager; without, only the tweens.
Screens Build(bool windows) {
    Screens s;
    Engine::GameObject* root = Engine::GameObject::Create("Windows", true);
    for (int screen = 0; screen < 2; ++screen) {
        for (int i = 0; i < kWindows; ++i) {
            Engine::GameObject* go = Engine::GameObject::Create("Window" + std::to_string(i), true);
            go->transform()->SetParent(root->transform(), false);
            AddTween(go, Engine::TweenKind::Scale);
            AddTween(go, Engine::TweenKind::Position);
            if (windows) (screen == 0 ? s.a : s.b).emplace_back(go->AddComponent<HVFramework::Menu::UIWindow>());
            go->SetActive(false);
            (screen == 0 ? s.objectsA : s.objectsB).push_back(go);
        }
    }
    // Added last, when all hundred windows already sit below the root.
    if (windows) s.manager = root->AddComponent<HVFramework::Menu::UIWindowManager>();
    return s;
}

// Tests busy before each step, so work that is already done costs no frame. The cap bounds a wait
// that never ends: after 1000 steps, about 16.7 s of engine time, it returns even if busy still
// holds.
void StepWhile(const auto& busy) {
    for (int i = 0; i < 1000 && busy(); ++i) Engine::Step(kFrame);
}

// Stops at the first playing tween, but has to look through all hundred tweens of a screen to
// answer false. SwitchDirectly calls it before every step, so this polling is part of its measured
// time.
bool AnyPlaying(const std::vector<Engine::GameObject*>& objects) {
    for (Engine::GameObject* go : objects)
        for (Engine::Tween* tween : go->GetComponents<Engine::Tween>())
            if (tween->isPlaying()) return true;
    return false;
}

void SwitchThroughTheManager(benchmark::State& state) {
    Engine::Reset();
    Screens s = Build(true);
    s.manager->ShowWindows(s.a);
    StepWhile([&] { return !s.manager->Idle(); });
    // Screen a is showing at this point, so the first timed switch must go to b. Asking for the
    // screen already shown would not measure a switch.
    bool toB = true;
    for (auto _ : state) {
        s.manager->ShowWindows(toB ? s.b : s.a);
        StepWhile([&] { return !s.manager->Idle(); });
        toB = !toB;
    }
    Engine::Reset();
}
BENCHMARK(SwitchThroughTheManager)->Repetitions(5)->ReportAggregatesOnly(true);

void SwitchDirectly(benchmark::State& state) {
    Engine::Reset();
    Screens s = Build(false);
    auto show = [](const std::vector<Engine::GameObject*>& objects) {
        for (Engine::GameObject* go : objects) {
            go->SetActive(true);
            for (Engine::Tween* tween : go->GetComponents<Engine::Tween>()) tween->PlayForward();
        }
    };
    show(s.objectsA);
    StepWhile([&] { return AnyPlaying(s.objectsA); });
    bool toB = true;
    for (auto _ : state) {
        const auto& out = toB ? s.objectsA : s.objectsB;
        const auto& in = toB ? s.objectsB : s.objectsA;
        for (Engine::GameObject* go : out)
            for (Engine::Tween* tween : go->GetComponents<Engine::Tween>()) tween->PlayBackwards();
        // The outgoing tweens have to finish before their objects are deactivated, and only then
        // does the incoming screen start: the two halves run one after the other, each with its
        // own wait.
        StepWhile([&] { return AnyPlaying(out); });
        for (Engine::GameObject* go : out) go->SetActive(false);
        show(in);
        StepWhile([&] { return AnyPlaying(in); });
        toB = !toB;
    }
    Engine::Reset();
}
BENCHMARK(SwitchDirectly)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// The names given to PrintRatio must equal the function names registered above. The reporter cuts
// "SwitchDirectly/repeats:5" to "SwitchDirectly"; a name that matches no median prints no line at
// all.
int main(int argc, char** argv) {
    Engine::Initialize(Engine::Settings{});
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "switching two screens of 50 windows, window manager / direct (medians)",
                             "SwitchThroughTheManager", "SwitchDirectly", "at most 1.5x");
    benchmark::Shutdown();
    return 0;
}
