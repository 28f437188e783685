// Bullet drop end to end: the reticle's offset moves every shot's aim point, so a hittable far ahead is
// missed with the screen centre on it and hit when the mark reading its distance is laid on it.
#include <gtest/gtest.h>

#include "engine/scene/transform.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/state/app/app.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace ShooterTests {
namespace {

using Driver = TestSupport::Driver;

TEST_F(ShooterTest, WithBallisticsAHittableUnderTheCentreIsMissedAndHitUnderTheMarkReadingItsDistance) {
    // The aim camera draws the crosshair too: the offset is measured on its screen.
    ASSERT_NE(Play({HitableWall("Target", 300)}, {{"_crossHairCam", "#camera:Engine.Camera"}},
                   {{"_useBallistics", true}, {"_distanceScale", 1}}),
              nullptr);
    App::SetInvertYAxis(false);
    Zoom(2.0f);
    Driver::StepFrames(3);  // the scope shows, the reticle lays its marks out and the probe measures
    Kestrova::UI::Game::CrossHair::UISightControl* sight = shooter->SightControl();
    ASSERT_NE(sight, nullptr);
    ASSERT_TRUE(sight->gameObject()->activeInHierarchy()) << "the scope overlay shows while zoomed";
    EXPECT_FLOAT_EQ(sight->CurrentDistance(), 300.0f) << "the probe's distance, rounded up to half the widest step";
    ASSERT_LT(sight->GetShootOffset().y, 0.0f) << "the drop lowers the aim point";

    shooter->ShootUp();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "ShotMiss") << "the shot passes below the target under the centre";

    // Turn up by the angle between the view's axis and the shot ray, so the mark reading 300 lies on
    // the target; the probe then finds nothing and keeps the distance.
    const Engine::Vector3 forward = camera->transform()->forward();
    const float drop = Engine::Vector3::Angle(forward, shooter->OffsetRay().direction);
    ASSERT_GT(drop, 0.0f);
    camera->SetInsertInput({0.0f, -drop / Driver::kFrame});
    Driver::StepSeconds(1.5f);  // the camera settles on its new pitch and the cool-down ends
    EXPECT_FLOAT_EQ(sight->CurrentDistance(), 300.0f);
    events.clear();
    shooter->ShootUp();
    const auto& hits = shooter->LastHits();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "ShotHit");
    ASSERT_FALSE(hits.empty());
    ASSERT_NE(hits[0].Hitable.get(), nullptr);
    EXPECT_EQ(hits[0].Hitable->gameObject()->name(), "Target");
}

}  // namespace
}  // namespace ShooterTests
