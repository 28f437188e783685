// The player's shot: the weapon's ray test along a line holding 200 persons, among 2,000 other colliders
// spread over the ground, beside the bare RaycastAll of the same ray (the test's own work is a component
// lookup or two per hit); and two aim-probe calls in one frame beside one plain Raycast.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>

#include "bench/median_reporter.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/weapon.hpp"

namespace {

using Engine::Vector3;

constexpr int kScattered = 2000;
constexpr int kInLine = 200;
const Engine::Ray kLine(Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f));

// The ground's colliders off the line, and persons on it every 5 units, each a kinematic body with its
// collider on a child (so the hit stands for the body's object).
void MakeScene() {
    Engine::Reset();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> xz(-500.0f, 500.0f);
    for (int i = 0; i < kScattered; ++i) {
        auto* go = Engine::GameObject::Create(fmt::format("prop{}", i));
        Vector3 p(xz(rng), 1.0f, xz(rng));
        if (std::abs(p.x) < 3.0f) p.x += 6.0f;
        go->transform()->set_position(p);
        go->AddComponent<Engine::BoxCollider>()->set_size({2.0f, 2.0f, 2.0f});
    }
    for (int i = 0; i < kInLine; ++i) {
        auto* person = Engine::GameObject::Create(fmt::format("person{}", i));
        person->transform()->set_position({0.0f, 0.0f, 10.0f + 5.0f * static_cast<float>(i)});
        person->AddComponent<Engine::Rigidbody>()->set_isKinematic(true);
        person->AddComponent<Person::Person>();
        auto* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(person->transform(), false);
        body->transform()->set_localPosition({0.0f, 1.0f, 0.0f});
        body->AddComponent<Engine::BoxCollider>()->set_size({0.5f, 1.8f, 0.3f});
    }
    Engine::Physics::SyncTransforms();
}

void BareRaycastAll(benchmark::State& state) {
    MakeScene();
    for (auto _ : state) {
        auto hits = Engine::Physics::RaycastAll(kLine.origin, kLine.direction, Player::Weapon::TestDistance);
        benchmark::DoNotOptimize(hits.data());
    }
    Engine::Reset();
}
BENCHMARK(BareRaycastAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ShotRayTest(benchmark::State& state) {
    MakeScene();
    auto* weapon = Engine::GameObject::Create("Rifle")->AddComponent<Player::Weapon>();
    for (auto _ : state) {
        auto hits = weapon->ShootTest(kLine, Engine::Physics::DefaultRaycastLayers);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["entries"] = static_cast<double>(weapon->ShootTest(kLine, Engine::Physics::DefaultRaycastLayers).size());
    Engine::Reset();
}
BENCHMARK(ShotRayTest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OneRaycast(benchmark::State& state) {
    MakeScene();
    for (auto _ : state) {
        Engine::RaycastHit hit;
        benchmark::DoNotOptimize(Engine::Physics::Raycast(kLine, hit, 500.0f));
    }
    Engine::Reset();
}
BENCHMARK(OneRaycast)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Two components ask the aim probe in one frame; the frame's end clears its store.
void AimProbeTwiceAFrame(benchmark::State& state) {
    MakeScene();
    auto* player = Engine::GameObject::Create("Player");
    player->transform()->set_position(kLine.origin);
    auto* shooter = player->AddComponent<Player::CharacterShooter>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(shooter->CheckHitTarget());
        benchmark::DoNotOptimize(shooter->CheckHitTarget());
        shooter->LateUpdate();
    }
    Engine::Reset();
}
BENCHMARK(AimProbeTwiceAFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "shot ray test / bare RaycastAll (2,000 colliders, 200 persons in line)", "ShotRayTest",
                             "BareRaycastAll", "at most 1.5x");
    BenchSupport::PrintRatio(reporter, "two aim probes in a frame / one Raycast", "AimProbeTwiceAFrame", "OneRaycast",
                             "about 1x: one ray per frame");
    benchmark::Shutdown();
    return 0;
}
