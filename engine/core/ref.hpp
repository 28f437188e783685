#pragma once
// Engine::Ref<T>: a handle to an engine object (or to an interface a component implements) that compares
// equal to absent once the object has been destroyed. Store these, never raw pointers, across frames.
// A handle is a pointer plus the object's slot and generation: no allocation, no shared count; reading
// it costs one indexed load and a compare.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/object.hpp"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* ptr) { Reset(ptr); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    void Reset(T* ptr = nullptr) {
        ptr_ = nullptr;
        slot_ = 0;
        generation_ = 0;
        if (!ptr) return;
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>)
            obj = ptr;
        else
            obj = dynamic_cast<const Object*>(ptr);
        if (!obj || !obj->alive()) return;
        ptr_ = ptr;
        slot_ = obj->handleSlot();
        generation_ = obj->handleGeneration();
    }

    // The object, or nullptr when it was never set or has been destroyed.
    T* get() const {
        return ptr_ && detail::handleSlots[slot_].generation == generation_ ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// True when the pointer is set and its object has not been destroyed. Only for a pointer whose memory is
// known to be held (within the current engine call); across calls, keep a Ref.
inline bool IsAlive(const Object* o) { return o && o->alive(); }

}  // namespace Engine
