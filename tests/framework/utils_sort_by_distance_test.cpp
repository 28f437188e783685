/*
 * Checks that components are sorted by their distance to the main camera, nearest first. The
 * camera is found through its tag, and its position is read when the sort runs, so moving it
 * changes the result. Without a main camera there is no reference point and pairs compare as
 * equal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "framework/util/component_extensions.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {
Transform* At(const std::string& name, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->set_position(position);
    return go->transform();
}
}  // namespace

using SortByDistanceTest = TestSupport::EngineTest;

TEST_F(SortByDistanceTest, ComponentsSortNearestToTheMainCameraFirstAtTheTimeOfTheSort) {
    GameObject* eye = GameObject::Create("Eye");
    eye->set_tag("MainCamera");
    eye->AddComponent<Camera>();
    // The distances from the camera are 30, 2 and 10. The middle one lies off to the side, so
    // sorting by depth alone would put it first.
    std::vector<Transform*> list{At("far", {0, 0, 30}), At("near", {0, 0, 2}), At("mid", {0, 10, 0})};
    HVFramework::Util::ComponentExtensions::SortComponentByDistance(list);
    std::vector<std::string> names;
    for (auto* t : list) names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "mid", "far"}));

    // Seen from z = 31, "far" is 1 away, "near" is 29 and "mid" about 32.6.
    eye->transform()->set_position({0, 0, 31});  // the camera moved: the order follows
    HVFramework::Util::ComponentExtensions::SortComponentByDistance(list);
    EXPECT_EQ(list.front()->name(), "far");

    // The list now starts with its nearest entry, so comparing it with the next gives -1, and
    // swapping the arguments gives 1.
    SortByDistance<Transform> order;
    EXPECT_EQ(order.Compare(list[0], list[0]), 0);
    EXPECT_EQ(order.Compare(list[0], list[1]), -1);
    EXPECT_EQ(order.Compare(list[1], list[0]), 1);
}

TEST_F(SortByDistanceTest, WithoutAnEnabledMainCameraEveryPairComparesEqual) {
    GameObject* eye = GameObject::Create("Untagged eye");
    eye->AddComponent<Camera>();
    SortByDistance<Transform> order;
    Transform* a = At("a", {0, 0, 1});
    Transform* b = At("b", {0, 0, 9});
    EXPECT_EQ(Camera::main(), nullptr);
    // The two stand at different distances from the untagged camera, yet it does not count and the
    // result is 0.
    EXPECT_EQ(order.Compare(a, b), 0);
    eye->set_tag("MainCamera");
    // The tag alone is not enough: a disabled camera is not the main camera either.
    eye->GetComponent<Camera>()->set_enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
