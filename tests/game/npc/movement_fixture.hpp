#pragma once
// Mission scenes for the movement behaviours: a 40 x 40 m walkable floor at height 0 (its navigation
// mesh built at load), walkers (a rigid body without gravity and the given components), and a behaviour
// that runs the shared navigation run to an authored point, so the run can be watched on its own.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/game_object.hpp"
#include "game/npc/movement/navigation_run.hpp"
#include "tests/game/npc/person_fixture.hpp"

namespace MovementTests {

// Runs to `_point` when enabled; stands at the end of its path.
class RunToPoint final : public Person::NavigationMovement {
public:
    void Enable() override {
        if (!_running) _currentRunSpeed = _runSpeed.RandomValue();
        RequestRun();
    }
    void Disable() override {
        Movement::Disable();
        _running = false;
    }
    int arrivals = 0;
    static void Reflect(auto& t) {
        NavigationMovement::Reflect(t);
        t.Field("_point", &RunToPoint::_point).Field("_injurySpeedMultiplier", &RunToPoint::_injurySpeedMultiplier);
    }

protected:
    void ChooseTarget() override {
        _target = _point;
        StartSearch();
    }
    void OnPathEnd() override {
        if (Engine::Rigidbody* body = Body()) body->set_velocity({});
        _running = false;
        ++arrivals;
    }

private:
    Engine::Vector3 _point;
};

class MovementTest : public PersonTests::PersonTest {
protected:
    void SetUp() override {
        PersonTest::SetUp();
        Engine::RegisterType<RunToPoint>("Tests.RunToPoint");
        SelectLevel();
    }

    static nlohmann::json Floor() {
        return {{"name", "Floor"},
                {"components",
                 {{{"type", "Engine.NavMeshSurface"},
                   {"fields",
                    {{"vertices", {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}},
                     {"triangles", {0, 1, 2, 0, 2, 3}}}}}}}};
    }

    // An object at `position` with a rigid body (mass 1, no gravity) and the components.
    static nlohmann::json Walker(const std::string& name, Engine::Vector3 position, nlohmann::json components,
                                 nlohmann::json children = nlohmann::json::array()) {
        nlohmann::json all = {{{"type", "Engine.Rigidbody"}, {"fields", {{"useGravity", false}, {"mass", 1}}}}};
        for (auto& component : components) all.push_back(component);
        return {{"id", name}, {"name", name}, {"position", {position.x, position.y, position.z}},
                {"components", all}, {"children", children}};
    }

    static nlohmann::json Component(const std::string& type, nlohmann::json fields = nlohmann::json::object()) {
        return {{"type", type}, {"fields", fields}};
    }

    static nlohmann::json Point(Engine::Vector3 p) { return {p.x, p.y, p.z}; }

    // Loads the floor and the objects, and steps past their first frame.
    void Load(std::vector<nlohmann::json> objects) {
        objects.insert(objects.begin(), Floor());
        LoadPersons(objects);
    }

    template <class T>
    static T* Find(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Engine::Vector3 PositionOf(const std::string& name) {
        return Engine::GameObject::Find(name)->transform()->position();
    }

    // One physics step per frame.
    static void Steps(int count) { TestSupport::Driver::StepFrames(count, 0.02f); }
    static void StepFor(float seconds) { Steps(static_cast<int>(seconds / 0.02f + 0.5f)); }
    template <class Pred>
    static bool StepUntil(Pred&& pred, float seconds) {
        return TestSupport::Driver::StepUntil(std::forward<Pred>(pred), static_cast<int>(seconds / 0.02f), 0.02f);
    }

    static void ThrowMissionStart() { EventManager::ThrowEvent(EventManager::EventType::MissionStart); }
    static void ThrowCustom(const std::string& parameter) {
        EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {parameter});
    }
    static nlohmann::json Pattern(EventManager::EventType type, std::vector<std::string> parameters = {}) {
        return {{"eventType", static_cast<int>(type)}, {"parameters", parameters}};
    }

    // Every path query from now on, and a scripted answer: none lets the navigation mesh answer.
    struct Query {
        Engine::Vector3 from, to;
    };
    void ScriptQueries(std::function<std::optional<Engine::NavMeshPath>(Engine::Vector3, Engine::Vector3)> answer) {
        Engine::NavMesh::SetTestHook([this, answer](Engine::Vector3 from, Engine::Vector3 to, int) {
            queries.push_back({from, to});
            return answer(from, to);
        });
    }
    static Engine::NavMeshPath Failed() { return Engine::NavMeshPath{}; }
    static Engine::NavMeshPath Corners(std::vector<Engine::Vector3> corners) {
        Engine::NavMeshPath path;
        path.status = Engine::NavMeshPathStatus::PathComplete;
        path.corners = std::move(corners);
        return path;
    }

    std::vector<Query> queries;
};

}  // namespace MovementTests
