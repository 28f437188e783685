#pragma once
// The engine never frees an object while one of its calls into game code is on the stack. Every entry
// point that calls game code (callbacks, messages, event dispatch, task steps, invokes, scene notices)
// holds a CallScope; an object destroyed meanwhile turns absent at once (its handles fail) but its memory
// waits in a graveyard until the outermost scope ends. So a callback may destroy its own object, its
// parent or its whole scene, and neither the kernel nor the code that called it reads freed memory.
#include <memory>

namespace Engine {

class Object;

namespace detail {
inline int callDepth = 0;
inline bool graveyardFull = false;
// Frees what the graveyard holds (at the end of the outermost scope, or at once outside any scope).
void FlushGraveyard();
// Takes ownership of a destroyed object: freed now outside any scope, else when the outermost one ends.
void Bury(std::unique_ptr<Object> object);
}  // namespace detail

class CallScope {
public:
    CallScope() { ++detail::callDepth; }
    ~CallScope() {
        if (--detail::callDepth == 0 && detail::graveyardFull) detail::FlushGraveyard();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
};

}  // namespace Engine
