// Road traffic: simple looping cars, their lights and wheels, path graphs and the cars that drive them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/mission_neighbours.hpp"
#include "game/mission/spawn/car_wheels.hpp"
#include "game/mission/spawn/np_car.hpp"
#include "game/mission/spawn/np_car_light_controls.hpp"
#include "game/mission/spawn/np_car_path.hpp"
#include "game/mission/spawn/np_car_path_agent.hpp"
#include "game/mission/trigger_forward.hpp"
#include "game/state/app/app.hpp"
#include "game/state/quality/quality.hpp"
#include "tests/game/mission/shipped_road_fixture.hpp"
#include "tests/game/state/app_hub_fixture.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using TestSupport::Driver;

namespace {

// The parent is set first and the position afterwards, so `position` is where the object ends up
// in the world, wherever its parent stands.
Engine::GameObject* At(const std::string& name, Engine::Vector3 position, Engine::Transform* parent = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent, false);
    object->transform()->set_position(position);
    return object;
}

// A simple car at `at` with a placeholder renderer and a body the car drives (no gravity), between a
// start and a target point. Its Start runs at the next frame.
NPCar* SimpleCar(Engine::Vector3 at, Engine::Vector3 start, Engine::Vector3 target, float speed = 5.0f, float add = 0.0f) {
    // The fields are filled in after the component is added but before the next frame, in time for
    // Start to read them. Both points are objects of their own and not children of the car, so
    // they stay put while it drives.
    Engine::GameObject* object = At("Car", at);
    object->AddComponent<Engine::MeshRenderer>();
    object->AddComponent<Engine::Rigidbody>()->set_useGravity(false);
    auto* car = object->AddComponent<NPCar>();
    car->_start = At("CarStart", start)->transform();
    car->_target = At("CarTarget", target)->transform();
    car->_moveSpeed = speed;
    car->_addSpeed = add;
    return car;
}

// Every quality level shows `percent` of the simple cars from now on.
void SetCarShowPercent(::Quality* quality, int percent) {
    // Changing all levels makes the result independent of the one in use. The edited copy has to
    // be written back and the level applied again for the new percentage to count.
    std::vector<Quality::Level> levels = quality->Levels();
    for (Quality::Level& level : levels) level._carShowPercent = percent;
    quality->_levels = levels;
    quality->ApplyLevel();
}

// Tests on plain engine objects only, with no app hub, quality record or bundles behind them.
class TrafficTest : public TestSupport::EngineTest {};

}  // namespace

TEST_F(TrafficTest, PoliceLightsAlternateAndHeadLightsFollowTheSwitch) {
    Engine::GameObject* car = At("PoliceCar", {});
    Engine::GameObject* model = At("Model", {}, car->transform());
    Engine::GameObject* lights = At("Lights", {}, model->transform());
    Engine::GameObject* top = At("TopLights", {}, car->transform());
    Engine::GameObject* red = At("Red", {}, top->transform());
    Engine::GameObject* blue = At("Blue", {}, top->transform());
    auto* controls = car->AddComponent<NPCarLightControls>();
    // Only the top lights are assigned. The head lights are left for the component to find, here
    // as the "Lights" object below the model, and `carLight` must then point to it.
    controls->_topLights = top;
    controls->_needLight = false;
    Driver::StepFrames(1);
    EXPECT_FALSE(lights->activeSelf()) << "head lights off as asked";
    EXPECT_EQ(controls->carLight.get(), lights);

    std::vector<std::string> states;
    // One letter per lamp, a capital when it is on: "Rb" means red on and blue off.
    auto state = [&] { return std::string(red->activeSelf() ? "R" : "r") + (blue->activeSelf() ? "B" : "b"); };
    Driver::StepSeconds(0.45f);
    EXPECT_EQ(state(), "RB") << "no toggle before the first delay";
    for (int i = 0; i < 4; ++i) {
        // The first sample comes at about 0.55 s, just after the first toggle. The others follow
        // one second apart, and each must find the lamps swapped.
        Driver::StepSeconds(i == 0 ? 0.1f : 1.0f);
        states.push_back(state());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Rb", "rB", "Rb", "rB"}));
}

// Two cars, two fallbacks. The first has no lights under its first child but does under the object
// with the wheels. The second has neither, so the light assigned by hand is used.
TEST_F(TrafficTest, HeadLightsFallBackToTheWheelsObjectThenToTheAuthoredLight) {
    Engine::GameObject* car = At("Car", {});
    Engine::GameObject* body = At("Body", {}, car->transform());
    At("Door", {}, body->transform());
    Engine::GameObject* chassis = At("Chassis", {}, car->transform());
    chassis->AddComponent<CarWheels>();
    Engine::GameObject* lights = At("Lights", {}, chassis->transform());
    // Switched off beforehand, so finding it on after one frame proves that the component reached
    // this object.
    lights->SetActive(false);
    car->AddComponent<NPCarLightControls>();
    Driver::StepFrames(1);
    EXPECT_TRUE(lights->activeSelf()) << "the wheels' object holds the head lights";

    Engine::GameObject* other = At("Other", {});
    At("Body", {}, other->transform());
    At("Door", {}, other->transform()->GetChild(0));
    Engine::GameObject* authored = At("AuthoredLight", {});
    auto* controls = other->AddComponent<NPCarLightControls>();
    controls->carLight = authored;
    // The authored light starts out on, so asking for no light makes the component's effect
    // visible here too.
    controls->_needLight = false;
    Driver::StepFrames(1);
    EXPECT_FALSE(authored->activeSelf());
}

TEST_F(TrafficTest, WheelsTurnByTheDistanceDrivenTimesTheirSpeed) {
    Engine::GameObject* car = At("Car", {});
    Engine::GameObject* wheel = At("Wheel", {}, car->transform());
    auto* wheels = car->AddComponent<CarWheels>();
    wheels->_wheels = {wheel->transform()};
    // Degrees per unit driven: 2 units turn the wheel by 60 degrees, and the third unit brings it
    // to 90 in all.
    wheels->_speed = 30.0f;
    // A frame without movement must leave the wheel unturned. It also runs the component once at
    // the starting place, before the car is moved.
    Driver::StepFrames(1);
    EXPECT_LT(Engine::Quaternion::Angle(wheel->transform()->localRotation(), Engine::Quaternion::identity()), 0.01f);
    car->transform()->set_position({0, 0, 2});
    Driver::StepFrames(1);
    EXPECT_NEAR(Engine::Quaternion::Angle(wheel->transform()->localRotation(), Engine::Quaternion::identity()), 60.0f, 0.05f);
    // A turn about x leaves the x part of the forward vector at zero, while a turn about y would
    // not.
    const Engine::Vector3 axis = wheel->transform()->localRotation() * Engine::Vector3::forward();
    EXPECT_NEAR(axis.x, 0.0f, 1e-4f) << "about the default x axis";
    car->transform()->set_position({0, 0, 3});
    Driver::StepFrames(1);
    EXPECT_NEAR(Engine::Quaternion::Angle(wheel->transform()->localRotation(), Engine::Quaternion::identity()), 90.0f, 0.05f);
}

// The car percentage and the models need the hub's quality record and bundles.
class SimpleCarHubTest : public AppHubTests::AppHubTest {
protected:
    // The menu flag belongs to the app and not to the test, so it is switched off before the base
    // class takes its setup down.
    void TearDown() override {
        App::SetBeginFromMenu(false);
        AppHubTest::TearDown();
    }
};

TEST_F(SimpleCarHubTest, ASimpleCarWithoutALoadedModelStillDrivesHiddenAndJumpsBackAtItsOldSpeed) {
    ASSERT_NE(Hub(), nullptr);
    App::SetBeginFromMenu(true);
    // The car stands at x = 3 and y = 0 while its start point has x = 0 and y = 2. It takes over
    // the height only and keeps its own x.
    NPCar* car = SimpleCar({3, 0, 0}, {0, 2, 0}, {0, 2, 10}, 5.0f, 3.0f);
    car->_modelsPath = {"Cars/NoSuchModel", "Cars/NorThisOne"};
    Driver::StepFrames(1);
    ASSERT_TRUE(car->Running());
    EXPECT_EQ(car->ModelInstance(), nullptr);
    EXPECT_FALSE(car->GetComponent<Engine::MeshRenderer>()->enabled()) << "the placeholder is hidden";
    EXPECT_FLOAT_EQ(car->transform()->position().y, 2.0f) << "the car drives at its start point's height";
    EXPECT_FLOAT_EQ(car->transform()->position().x, 3.0f);

    float farthest = 0.0f;
    bool jumped = false;
    // The search ends at the first jump or after 600 frames. A fall in z of more than 1 within one
    // frame counts as the jump back, since the drive itself only raises z.
    for (int i = 0; i < 600 && !jumped; ++i) {
        const float before = car->transform()->position().z;
        Driver::StepFrames(1);
        const float after = car->transform()->position().z;
        // Taken from the position before the step, so the last place reached ahead of the jump is
        // included.
        farthest = std::max(farthest, before);
        jumped = after < before - 1.0f;
    }
    ASSERT_TRUE(jumped) << "the car reached its target";
    EXPECT_GT(farthest, 8.0f) << "it drove up to its target before jumping";
    EXPECT_NEAR(car->transform()->position().z, 0.0f, 0.5f) << "back at the start";
    // The speed rises in `_moveSpeed` itself, so the jump has to restore the old value. The margin
    // leaves room for a small gain since then.
    EXPECT_NEAR(car->_moveSpeed, 5.0f, 0.2f) << "and at its old speed after speeding up on the way";
}


// Even at zero percent a car has about one chance in a hundred to stay, so 2000 cars leave around
// 20. At 100 percent none of the 300 may be lost.
TEST_F(SimpleCarHubTest, OneHundredPercentKeepsEveryCarAndZeroAboutOneInAHundred) {
    ::Quality* quality = Hub() ? App::Quality() : nullptr;
    ASSERT_NE(quality, nullptr);
    const std::vector<Quality::Level> kept = quality->_levels;
    auto keptOf = [&](int percent, int cars) {
        SetCarShowPercent(quality, percent);
        std::vector<Engine::Ref<NPCar>> spawned;
        for (int i = 0; i < cars; ++i) spawned.emplace_back(SimpleCar({}, {}, {0, 0, 50}));
        // The cars decide about themselves once they start running, so they are counted only after
        // two frames. The references of those that removed themselves then read as null.
        Driver::StepFrames(2);
        int alive = 0;
        for (const auto& car : spawned) alive += car.get() ? 1 : 0;
        // The survivors are cleared away at once, so the next batch starts in an empty scene.
        for (const auto& car : spawned)
            if (NPCar* c = car.get()) Engine::DestroyImmediate(c->gameObject());
        return alive;
    };
    EXPECT_EQ(keptOf(100, 300), 300);
    const int few = keptOf(0, 2000);
    EXPECT_GE(few, 5);
    EXPECT_LE(few, 40) << "about twenty of two thousand";
    // Puts back the levels saved at the top, since the percentages were changed in the app's own
    // quality record.
    quality->_levels = kept;
    quality->ApplyLevel();
}

TEST_F(SimpleCarHubTest, ASimpleCarWithoutAStartPointLogsOneErrorNamingItAndStaysStill) {
    ASSERT_NE(Hub(), nullptr);
    NPCar* car = SimpleCar({1, 0, 1}, {}, {0, 0, 10});
    // The start point is destroyed and the car renamed before the first frame, so Start already
    // finds the point missing and the error carries the new name.
    Engine::DestroyImmediate(car->_start->gameObject());
    car->gameObject()->set_name("LonelyCar");
    TestSupport::ExpectError("Car has no start point");
    // Thirty frames make sure that the error is logged once and not again in every frame.
    Driver::StepFrames(30);
    EXPECT_FALSE(car->Running());
    EXPECT_EQ(car->transform()->position(), Engine::Vector3(1, 0, 1));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Error, "LonelyCar"));
}

// The shipped city scenery with its bundles up, started as from the menus.
class CityTrafficTest : public MissionTests::ShippedRoadTest {
protected:
    // As the tests here start as if from the menus, the flag is cleared again before the scenery
    // fixture is taken down.
    void TearDown() override {
        App::SetBeginFromMenu(false);
        ShippedRoadTest::TearDown();
    }
};

TEST_F(CityTrafficTest, TheCitySceneryDrivesModelledSimpleCarsAFlashingPoliceCarAndPathCars) {
    // Comes before the scene is loaded, because the cars drop out by chance when they start. At
    // 100 percent the count of three below is certain.
    SetCarShowPercent(App::Quality(), 100);
    App::SetBeginFromMenu(true);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("MissionCity", Engine::LoadSceneMode::Additive));
    Driver::StepFrames(2);
    std::vector<NPCar*> cars = Engine::FindObjectsOfType<NPCar>();
    ASSERT_EQ(cars.size(), 3u);
    for (NPCar* car : cars) {
        SCOPED_TRACE(car->gameObject()->name());
        ASSERT_NE(car->ModelInstance(), nullptr) << "a model from the region's bundle";
        EXPECT_TRUE(car->ModelInstance()->name().starts_with("Sedan") || car->ModelInstance()->name().starts_with("Van"));
        Engine::Transform* lights = car->ModelInstance()->transform()->Find("Lights");
        ASSERT_NE(lights, nullptr);
        EXPECT_TRUE(lights->gameObject()->activeSelf());
    }
    auto* path = Engine::FindObjectOfType<NPCarPath>();
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->EntryNodes().empty());
    EXPECT_FALSE(path->EndNodes().empty());
    EXPECT_EQ(Engine::GameObject::Find("PathCarTemplate"), nullptr) << "the template car is gone";
    // The argument includes inactive objects, so path cars that are switched off at this moment
    // are counted as well.
    std::vector<NPCarPathAgent*> pathCars = Engine::FindObjectsOfType<NPCarPathAgent>(true);
    EXPECT_GE(pathCars.size(), 2u);
    EXPECT_LE(pathCars.size(), 4u);
    // Starting places in the same order as `pathCars`, so that index i means the same car in both
    // when the distances are compared at the end.
    std::vector<Engine::Vector3> from;
    for (NPCarPathAgent* car : pathCars) {
        EXPECT_NE(car->ModelInstance(), nullptr);
        from.push_back(car->transform()->position());
    }

    Engine::Transform* top = Engine::GameObject::Find("TopLights")->transform();
    auto police = [&] { return std::pair{top->GetChild(0)->gameObject()->activeSelf(), top->GetChild(1)->gameObject()->activeSelf()}; };
    Driver::StepSeconds(1.0f);
    // Two samples one second apart must differ, and in each of them exactly one of the two lamps
    // must be on.
    const auto first = police();
    Driver::StepSeconds(1.0f);
    const auto second = police();
    EXPECT_NE(first, second) << "the police lights flash";
    EXPECT_NE(first.first, first.second);
    EXPECT_NE(second.first, second.second);
    Driver::StepSeconds(1.0f);
    int moved = 0;
    for (size_t i = 0; i < pathCars.size(); ++i)
        if (Engine::Vector3::Distance(pathCars[i]->transform()->position(), from[i]) > 2.0f) ++moved;
    EXPECT_GE(moved, 1) << "the path cars drive";
}
