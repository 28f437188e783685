#pragma once
// The root of every engine object: a name, a unique instance id, and a handle slot that Engine::Ref
// handles check, so they turn absent the moment the object is destroyed.
#include <cstdint>
#include <string>

namespace Engine {

class Object;

namespace detail {
// One slot per live object. A slot's generation changes when its object dies, so every handle taken
// before that compares unequal from then on, even after the slot is reused by a newer object.
struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// Indexed by slot; grows, never shrinks (slots are reused through a free list). A plain array that is
// never freed, so objects created or destroyed during static initialisation or at exit still find it.
inline HandleSlot* handleSlots = nullptr;
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Components answer their game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void set_name(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }

    // True once Destroy was called (the object still exists until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }
    // False once the object has been destroyed. Only meaningful while the object's memory is still held,
    // that is within the engine call that destroyed it; across calls keep an Engine::Ref.
    bool alive() const { return detail::handleSlots[slot_].generation == generation_; }

    std::uint32_t handleSlot() const { return slot_; }
    std::uint32_t handleGeneration() const { return generation_; }

    // Instance ids start again at 1 after an engine reset, so two runs in one process number alike.
    static void ResetInstanceIds();

protected:
    // Called by the engine when the object is destroyed: every handle turns absent from here on.
    void MarkDead();
    bool destroyRequested_ = false;
    friend class World;

private:
    std::string name_;
    int instanceId_;
    std::uint32_t slot_;
    std::uint32_t generation_;
};

}  // namespace Engine
