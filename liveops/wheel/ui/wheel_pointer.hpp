#pragma once
// The pointer parts of a turning wheel: its dots and slices (UIWheelActiveElement) and the red arrow
// that stands over them (UIWheelArrow). They only react to a wheel body moved by its authored physics;
// nothing in the game turns it. Both stay still while the wheel window idles (its lights off).
//
// Expected hierarchy (names matter, the parts find each other by them):
//   <window object with UIRewardWindow>
//     <holder>
//       <wheel root>                 great-grandparent of every element
//         centerRef                  the wheel's centre
//         red_arrow                  UIWheelArrow (the window is three levels above it)
//         <wheel body>               Rigidbody; grandparent of every element
//           dots/dot0 .. dots/dot23  UIWheelActiveElement (a dot: its name has no "slice")
//           slices/slice0 .. slice7  UIWheelActiveElement (a slice)
#include <string>

#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Kestrova::UI::Menus::Wheel {

class UIRewardWindow;
class UIWheelArrow;

class UIWheelActiveElement final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("selectedGraphic", &UIWheelActiveElement::selectedGraphic)
            .Field("normalGraphic", &UIWheelActiveElement::normalGraphic)
            .Field("tickTimer", &UIWheelActiveElement::tickTimer);
    }

    // Shows the selected look and hides the normal one, or the other way round.
    void Select(bool selected);

    Engine::Ref<Engine::GameObject> selectedGraphic;
    Engine::Ref<Engine::GameObject> normalGraphic;
    Engine::Ref<Engine::Rigidbody> wheelRb;
    Engine::Ref<Engine::Transform> centerTransformRef;
    Engine::Ref<UIWheelArrow> wheelArrow;
    bool isADot = true;
    // Master wheel time of this dot's last tick.
    float tickTimer = -1.0f;

    // A dot counts as under the arrow within this angle of straight up from the centre.
    static constexpr float kArrowAngle = 7.5f;
    // Two ticks of one dot are at least this far apart (master wheel time).
    static constexpr float kTickGap = 0.1f;

    void Awake() override;
    void FixedUpdate() override;
};

class UIWheelArrow final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("enableTickSound", &UIWheelArrow::enableTickSound);
        t.Method("OnActiveDotChanged", &UIWheelArrow::OnActiveDotChanged);
    }

    // A dot came under the arrow: every third dot of the 24 moves the lit slice of the 8 to the one
    // the arrow now points at. Nothing before a previous dot is known or for a name without its number.
    void OnActiveDotChanged(const std::string& dotName);
    Engine::GameObject* CurrentSliceActive() const { return currSliceActive.get(); }

    Engine::Ref<UIRewardWindow> wheelPopup;
    Engine::Ref<Engine::GameObject> currSliceActive;
    Engine::Ref<Engine::GameObject> sliceNext;
    Engine::Ref<Engine::GameObject> slicePrev;
    bool enableTickSound = false;
    Engine::Ref<Engine::GameObject> lastDotCollided;
    Engine::Ref<Engine::GameObject> actualDotCollided;

    // The arrow ticks when it falls back under this angle (degrees about the view axis).
    static constexpr float kTickAngle = 30.0f;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace Kestrova::UI::Menus::Wheel
