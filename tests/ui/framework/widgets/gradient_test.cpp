/*
 * Checks the vertex colours that Gradient produces, first through the mesh an Image builds and
 * then by passing a hand-made vertex list straight to ModifyMesh. A vertex's place within the
 * extent of the mesh, less the offset, picks the gradient colour, and the blend mode decides how
 * that colour meets the vertex's own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "ui/framework/widgets/gradient.hpp"

using namespace Engine;
using Kestrova::UI::Menus::Blend;
using Kestrova::UI::Menus::ColorGradient;
using Kestrova::UI::Menus::Gradient;
using Kestrova::UI::Menus::TypeGradient;

namespace {

using GradientTest = UITest::UIFixture;

const Color32 kColour(200, 100, 50, 255);

// A 100 x 40 image from x = 0 (its pivot at the bottom left) with the gradient beside it.
Gradient* Painted(GameObject* node) {
    // With the pivot in the corner the left edge of the mesh lies at exactly x = 0, which the test
    // of the default gradient compares against.
    node->rectTransform()->set_pivot({0, 0});
    node->GetComponent<UI::Image>()->set_color(kColour);
    return node->AddComponent<Gradient>();
}

TEST_F(GradientTest, TheDefaultsDarkenTowardTheLeftEdgeOfTheGraphicsMesh) {
    GameObject* node = Node("Banner", {0, 0}, {100, 40});
    Gradient* gradient = Painted(node);
    const std::vector<UI::UIVertex> mesh = node->GetComponent<UI::Image>()->BuildMesh();
    ASSERT_EQ(mesh.size(), 6u);
    for (const UI::UIVertex& v : mesh) {
        if (v.position.x == 0)
            EXPECT_EQ(v.color, Color32(0, 0, 0, 255)) << "black times the colour";
        else
            EXPECT_EQ(v.color, kColour) << "white times the colour keeps it";
    }

    gradient->set_enabled(false);
    for (const UI::UIVertex& v : node->GetComponent<UI::Image>()->BuildMesh()) EXPECT_EQ(v.color, kColour) << "switched off";
}

TEST_F(GradientTest, EachBlendAndOffsetSamplesTheGradientWhereTheVertexLies) {
    GameObject* node = Node("Banner", {0, 0}, {100, 40});
    Gradient* gradient = Painted(node);
    // ModifyMesh recolours the list in place, so each check starts from a fresh one; otherwise the
    // blends would pile up.
    auto stream = [] {
        return std::vector<UI::UIVertex>{{{0, 0, 0}, kColour, {}}, {{50, 0, 0}, kColour, {}}, {{100, 0, 0}, kColour, {}}};
    };
    std::vector<UI::UIVertex> s = stream();
    gradient->ModifyMesh(s);
    EXPECT_EQ(s[1].color, Color32(Color(kColour) * Color(0.5f, 0.5f, 0.5f, 1))) << "mid grey at the middle";

    // The offset is subtracted: the right edge samples 1 - 0.5 = 0.5, and the left edge falls to
    // -0.5, before the first key.
    gradient->SetOffset(0.5f);
    s = stream();
    gradient->ModifyMesh(s);
    EXPECT_EQ(s[2].color, Color32(Color(kColour) * Color(0.5f, 0.5f, 0.5f, 1))) << "the right edge samples 0.5";
    EXPECT_EQ(s[0].color, Color32(0, 0, 0, 255)) << "below the first key, its colour";
    gradient->SetOffset(0);

    ColorGradient red;
    red.keys = {{Color(1, 0, 0, 1), 0}, {Color(0, 0, 1, 0.5f), 1}};
    gradient->SetEffectGradient(red);
    gradient->SetBlendMode(Blend::Override);
    s = stream();
    gradient->ModifyMesh(s);
    EXPECT_EQ(s[0].color, Color32(255, 0, 0, 255));
    // Half alpha is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(s[2].color, Color32(0, 0, 255, 128)) << "alpha too";
    gradient->SetBlendMode(Blend::Add);
    s = stream();
    gradient->ModifyMesh(s);
    // Red would be 200 + 255 and is capped at 255, while green and blue gain nothing and stay at
    // 100 and 50.
    EXPECT_EQ(s[0].color, Color32(255, 100, 50, 255)) << "added channels stop at full";

    gradient->SetGradientType(TypeGradient::Vertical);
    gradient->SetBlendMode(Blend::Override);
    // With t = 1 the sample is the last key, half-transparent blue, for the three vertices alike.
    gradient->SetOffset(-1.0f);
    s = stream();  // every vertex at y = 0: no extent, so t = -offset
    gradient->ModifyMesh(s);
    for (const UI::UIVertex& v : s) EXPECT_EQ(v.color, Color32(0, 0, 255, 128));
}

}  // namespace
