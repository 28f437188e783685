/*
 * Checks how a radar chart replaces its image's rectangle with a fan of triangles, one spoke for
 * each value. The chart sits on the same node as the image, so its effect is read from the image's
 * BuildMesh after each change. The tests cover the shape for different ratios and value lists, how
 * often the caches are rebuilt, and the colour multiplication.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "ui/menus/widgets/radar_chart.hpp"

using Kestrova::UI::Menus::RadarChart;

namespace {

class RadarChartTest : public UITest::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // GameObject is the alias declared further down in the class; member function bodies can
        // use it because they see the complete class.
        GameObject* node = Node("Radar", {0, 0}, {200, 100});
        image = node->GetComponent<Engine::UI::Image>();
        chart = node->AddComponent<RadarChart>();
    }
    using GameObject = Engine::GameObject;
    Engine::UI::Image* image = nullptr;
    RadarChart* chart = nullptr;
};

TEST_F(RadarChartTest, ThreeFullValuesDrawATriangleTouchingTheMiddleOfTheTopEdge) {
    // Built before any values are set, as the plain rectangle to measure the fan against.
    const std::vector<Engine::UI::UIVertex> rectangle = image->BuildMesh();
    chart->SetParameters(std::vector<float>{1, 1, 1});
    const std::vector<Engine::UI::UIVertex> fan = image->BuildMesh();
    ASSERT_EQ(fan.size(), 9u) << "one triangle per spoke from the centre";
    // Vertices 0 and 2 are opposite corners of the rectangle, so their average is its centre.
    const Engine::Vector3 centre = (rectangle[0].position + rectangle[2].position) / 2.0f;
    EXPECT_NEAR(fan[0].position.x, centre.x, 1e-4f) << "the inner corners sit at the centre by default";
    EXPECT_NEAR(fan[1].position.x, centre.x, 1e-4f);
    EXPECT_NEAR(fan[1].position.y, rectangle[2].position.y, 1e-4f) << "the first spoke reaches the top edge";
    EXPECT_NEAR(fan[1].uv0.y, 1.0f, 1e-4f);
    EXPECT_GT(fan[2].position.x, centre.x) << "the next spoke follows clockwise";
    EXPECT_EQ(fan[1].color.a, 255);
    EXPECT_EQ(fan[0].color.a, 0) << "transparent at the centre";
    EXPECT_EQ(fan[8].position.x, fan[1].position.x) << "the ring closes on its first corner";

    chart->SetInnerRatio(0.5f);
    // Each spoke's section becomes a four-sided band made of two triangles: 3 x 2 x 3 = 18
    // vertices.
    EXPECT_EQ(image->BuildMesh().size(), 18u) << "an inner ratio fills the band";
    // With the outer edge at the centre one triangle of each band collapses, which leaves 3 x 3 =
    // 9 again.
    chart->SetOuterRatio(0);
    EXPECT_EQ(image->BuildMesh().size(), 9u);
    chart->SetInnerRatio(0);
    EXPECT_TRUE(image->BuildMesh().empty());

    chart->SetParameters(std::vector<float>{});
    // Puts the outer ratio back, so that the empty mesh comes from the empty list and not from
    // ratios that are both zero.
    chart->SetOuterRatio(1);
    EXPECT_TRUE(image->BuildMesh().empty()) << "an empty list draws nothing";
    chart->SetParameters(std::nullopt);
    EXPECT_EQ(image->BuildMesh().size(), rectangle.size()) << "no values leave the rectangle";
}

TEST_F(RadarChartTest, OnlyTheAngleOrTheNumberOfValuesRebuildsTheCaches) {
    chart->SetParameters(std::vector<float>{1, 0.5f, 0.8f});
    image->BuildMesh();
    // Taken after a mesh has been built, because the first build has to fill the caches anyway.
    // The later counts are relative to this one and add up: +1 for the angle, +2 once the fourth
    // value is added.
    const int builds = chart->CacheBuilds();
    chart->SetParameters(std::vector<float>{0.2f, 0.4f, 0.6f});
    image->BuildMesh();
    EXPECT_EQ(chart->CacheBuilds(), builds);
    chart->SetStartAngleDegree(30);
    image->BuildMesh();
    EXPECT_EQ(chart->CacheBuilds(), builds + 1);
    chart->SetParameters(std::vector<float>{1, 1, 1, 1});
    image->BuildMesh();
    EXPECT_EQ(chart->CacheBuilds(), builds + 2);
    // Three SetParameters calls and one angle change make four writes. New values must mark the
    // vertices even when the caches stay, or the chart would keep its old shape.
    EXPECT_GE(chart->DirtyMarks(), 4) << "every write marks the vertices";
}

TEST_F(RadarChartTest, ColoursMultiplyChannelByChannelInIntegers) {
    // Each channel is a x b / 255 with the fraction dropped: 128 x 128 / 255 = 64.25 gives 64, and
    // 255 leaves the other factor unchanged, as in 10 x 255 / 255 = 10.
    const Engine::Color32 c = RadarChart::GetMultipliedColor({255, 128, 10, 200}, {128, 128, 255, 0});
    EXPECT_EQ(c.r, 128);
    EXPECT_EQ(c.g, 64);
    EXPECT_EQ(c.b, 10);
    EXPECT_EQ(c.a, 0);
}

}  // namespace
