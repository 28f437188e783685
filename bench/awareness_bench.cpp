// Targets noticing the player: a stress mission of N persons (each a body with its model, a target's
// awareness, hearing and a path to walk; a tenth also watching 5 others, a tenth a killer waiting for
// sight of the player behind a wall) and one missed shot per second, beside the same bodies whose
// awareness, path and killer are replaced by bare behaviours moving them along the same points and
// casting the same rays. Reports microseconds per frame at N = 20, 200 and 2,000 and the ratios of the
// medians measured in the same run (goals: at most 2x the bare floor at 200; 2,000 persons at most 11x
// the 200-person frame).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/median_reporter.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_info.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/spline/spline_utils.hpp"
#include "game/npc/attack/killer.hpp"
#include "game/npc/awareness/hearing.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/awareness/view.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/movement/follow_path.hpp"
#include "game/npc/person_types.hpp"

namespace {

using Engine::Vector3;
constexpr float kFrame = 0.02f;
constexpr int kShotEvery = 50;  // frames: one missed shot per second
const Vector3 kPlayer{0.0f, 1.7f, -60.0f};

// Resolves "#name" to the object of that name, for authored fields set from the bench.
class ByName final : public Engine::FieldContext {
public:
    Engine::Object* ResolveObject(const std::string& reference, std::string& error) override {
        Engine::GameObject* go = Engine::GameObject::Find(reference.substr(1));
        if (!go) error = "no object " + reference;
        return go;
    }
    Engine::Object* ResolveAsset(const std::string& name, std::string& error) override {
        error = "no asset " + name;
        return nullptr;
    }
};

void Set(Engine::Component& component, const char* field, const nlohmann::json& value) {
    ByName context;
    std::string error;
    if (const Engine::FieldInfo* info = component.type().FindField(field)) info->read(component, value, context, error);
}

std::vector<Vector3> Legs(Vector3 start) {
    return {start, start + Vector3(8, 0, 0), start + Vector3(8, 0, 8), start + Vector3(0, 0, 8)};
}

// What the bare floor does for one person: walk the path's curve samples, and the same rays the
// watcher and the waiting killer cast.
class BarePerson final : public Engine::Behaviour {
public:
    std::vector<Vector3> points;
    std::size_t next = 0;
    std::vector<Engine::Transform*> watched;
    bool waitsForSight = false;
    float sightTimer = 0.0f;

    void FixedUpdate() override {
        Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
        Vector3 d = points[next] - body->position();
        d.y = 0.0f;
        if (d.magnitude() < 0.5f) next = std::min(next + 1, points.size() - 1);
        body->set_velocity(d.normalized() * 1.2f);
    }
    void Update() override {
        const Vector3 eye = transform()->position() + Vector3::up() * 1.6f;
        for (Engine::Transform* other : watched) {
            const Vector3 d = other->position() - transform()->position();
            Engine::RaycastHit hit;
            benchmark::DoNotOptimize(Engine::Physics::Raycast(eye, d.normalized(), hit, d.magnitude(), ~0));
        }
        if (waitsForSight && (sightTimer -= Engine::Time::deltaTime()) <= 0.0f) {
            sightTimer = 0.5f;
            const Vector3 head = transform()->position() + Vector3::up() * 1.65f;
            Engine::RaycastHit hit;
            benchmark::DoNotOptimize(Engine::Physics::Raycast(kPlayer, (head - kPlayer).normalized(), hit, (head - kPlayer).magnitude(), ~0));
        }
    }
    void HearMiss(Vector3 point) const {
        benchmark::DoNotOptimize(Vector3::Distance(transform()->position() + Vector3::up() * 1.65f, point) <= 4.0f);
    }
};

struct Mission {
    std::vector<Person::Hearing*> hearings;
    std::vector<BarePerson*> bare;
    int heads = 0;  // persons whose model came up (a check that both sides carry the same bodies)
};

Mission Populate(int count, bool bare) {
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    Engine::Initialize(settings);
    RegisterPersonTypes();
    // The wall that keeps the player out of the killers' sight.
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform()->set_position({0, 1, -40});
    wall->AddComponent<Engine::BoxCollider>()->set_size({400, 10, 1});
    Mission mission;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> xz(-60.0f, 60.0f);
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create(fmt::format("p{}", i));
        go->SetActive(false);
        go->transform()->set_position({xz(rng), 0.0f, xz(rng) + 20.0f});
        go->AddComponent<Engine::Rigidbody>()->set_useGravity(false);
        Set(*go->AddComponent<Person::Person>(), "_prefabsPaths", nlohmann::json::array({"Persons/Man_A"}));
        objects.push_back(go);
    }
    // The bodies wake with their models; the rest is added to awake objects, whose first frame is ahead.
    for (Engine::GameObject* go : objects) go->SetActive(true);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* go = objects[static_cast<std::size_t>(i)];
        const std::vector<Vector3> legs = Legs(go->transform()->position());
        nlohmann::json watched = nlohmann::json::array();
        if (i % 10 == 0)
            for (int k = 1; k <= 5; ++k) watched.push_back(fmt::format("#p{}", (i + k) % count));
        const bool killer = i % 10 == 5;
        if (bare) {
            auto* b = go->AddComponent<BarePerson>();
            b->points = HVFramework::Util::SplineUtils::GenerateSplinePoints(&legs, 0.05f, false);
            for (int k = 1; k <= (watched.empty() ? 0 : 5); ++k) b->watched.push_back(objects[static_cast<std::size_t>((i + k) % count)]->transform());
            b->waitsForSight = killer;
            mission.bare.push_back(b);
        } else {
            auto* path = go->AddComponent<Person::FollowPath>();
            path->SetSpeed(1.2f);
            for (const Vector3& p : legs) path->Waypoints().push_back({p, 1.0f, 0.0f, {}});
            go->AddComponent<Person::PersonTarget>();
            mission.hearings.push_back(go->AddComponent<Person::Hearing>());
            if (!watched.empty()) {
                auto* view = go->AddComponent<Person::View>();
                Set(*view, "_viewList", watched);
                Set(*view, "_viewRaymask", -1);
            }
            if (killer) Set(*go->AddComponent<Person::Killer>(), "_visibilityMask", -1);
        }
    }
    for (Engine::GameObject* go : objects)
        if (auto* path = go->GetComponent<Person::FollowPath>()) path->Enable();
    for (Engine::GameObject* go : objects)
        if (auto* killer = go->GetComponent<Person::Killer>()) killer->StartPlayerKill();
    Engine::Step(kFrame);
    int heads = 0;
    for (Engine::GameObject* go : objects) heads += go->GetComponent<Person::Person>()->HeadHitCollider() ? 1 : 0;
    mission.heads = heads;
    return mission;
}

void Frames(benchmark::State& state, bool bare) {
    Mission mission = Populate(static_cast<int>(state.range(0)), bare);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % kShotEvery == 0) {
            const Vector3 miss{0.0f, 0.0f, 20.0f};
            for (Person::Hearing* hearing : mission.hearings) hearing->HandleShotMiss(miss);
            for (BarePerson* b : mission.bare) b->HearMiss(miss);
        }
        Engine::Step(kFrame);
    }
    state.counters["heads"] = mission.heads;
    Engine::Reset();
}
void Awareness(benchmark::State& state) { Frames(state, false); }
void BareFloor(benchmark::State& state) { Frames(state, true); }
BENCHMARK(Awareness)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BareFloor)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunQuietly(&argc, argv, reporter);
    for (const char* n : {"20", "200", "2000"})
        std::printf("%s persons: %.1f us per frame (bare floor %.1f us)\n", n, reporter.medians[fmt::format("Awareness/{}/iterations:300", n)],
                    reporter.medians[fmt::format("BareFloor/{}/iterations:300", n)]);
    BenchSupport::PrintRatio(reporter, "200 persons noticing / the bare floor, per frame (medians)", "Awareness/200/iterations:300",
                             "BareFloor/200/iterations:300", "at most 2x");
    BenchSupport::PrintRatio(reporter, "2,000 persons / 200 persons, per frame (medians)", "Awareness/2000/iterations:300",
                             "Awareness/200/iterations:300", "at most 11x");
    BenchSupport::PrintRatio(reporter, "2,000 persons noticing / the bare floor (medians)", "Awareness/2000/iterations:300",
                             "BareFloor/2000/iterations:300");
    benchmark::Shutdown();
    return 0;
}
