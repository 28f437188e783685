#pragma once
// Small routines and a bare host shared by the task tests.
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

namespace EngineTests {

struct Host : Engine::Behaviour {};

// Counts its steps, one a frame, for ever.
inline Engine::IEnumerator Count(int* steps) {
    for (;;) {
        ++*steps;
        co_await Engine::NextFrame{};
    }
}

}  // namespace EngineTests
