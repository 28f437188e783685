#pragma once
// Engine::Ref<T>: a handle to an engine object (or to an interface a component implements) that compares
// equal to absent once the object has been destroyed. Store these, never raw pointers, across frames.
#include <cstddef>
#include <memory>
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
        ptr_ = ptr;
        anchor_.reset();
        if (!ptr) return;
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>)
            obj = ptr;
        else
            obj = dynamic_cast<const Object*>(ptr);
        if (obj && obj->anchor()->alive)
            anchor_ = obj->anchor();
        else
            ptr_ = nullptr;
    }

    // The object, or nullptr when it was never set or has been destroyed.
    T* get() const { return (anchor_ && anchor_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectAnchor> anchor_;
};

// True when the pointer is set and its object has not been destroyed.
inline bool IsAlive(const Object* o) { return o && o->anchor()->alive; }

}  // namespace Engine
