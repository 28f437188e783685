#pragma once
// A step run after every engine start of an EngineTest fixture (first start and restarts), before the
// test's own steps; for fixtures that adjust shipped templates. Empty by default.
#include <functional>

namespace TestSupport {

std::function<void()>& AfterEngineStart();

}  // namespace TestSupport
