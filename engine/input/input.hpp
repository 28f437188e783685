#pragma once
// Engine::Input: what the player's hands did this frame, as game code reads it (touches, tilt, the
// pointer, the back key). Nothing here reads a device: the test driver and the runner set the state
// between frames, the frame reads it, and the end of the frame ages it (a touch that began is held, one
// that ended is gone, deltas return to zero, an unread back key is dropped).
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape };

class Input {
public:
    // --- read by game code ---
    static int touchCount();
    // The touch at `index` in [0, touchCount()); a default touch outside it.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    // Gravity plus motion in g, device axes (lying flat: (0, 0, -1)).
    static Vector3 acceleration();
    // The gyroscope's attitude of the device.
    static Quaternion gyroAttitude();
    // The last position a pointer (touch or mouse) stood at.
    static Vector2 mousePosition();
    // True once in the frame the back key was released: the first reader consumes it.
    static bool GetKeyUp(KeyCode key);
    static bool BackKeyReleased() { return GetKeyUp(KeyCode::Escape); }

    // --- set by the driver and the runner, between frames ---
    // A finger goes down (phase Began); a finger already down is moved instead.
    static void BeginTouch(int fingerId, Vector2 position);
    // Moves a finger that is down (phase Moved, delta added); an unknown finger is ignored.
    static void MoveTouch(int fingerId, Vector2 position);
    // Lifts a finger (phase Ended, gone after the frame); an unknown finger is ignored. A finger put
    // down and lifted between the same two frames shows only as Ended: step a frame in between.
    static void EndTouch(int fingerId, Vector2 position);
    static void CancelTouch(int fingerId);
    static void SetAcceleration(Vector3 g);
    static void SetGyroAttitude(Quaternion attitude);
    static void SetMousePosition(Vector2 position);
    static void PressBack();

    // The end of the frame (runs in the last hook of the frame).
    static void EndFrame();
    // Registers the reset and frame hooks; once (the engine's type registration calls it).
    static void Install();
};

}  // namespace Engine
