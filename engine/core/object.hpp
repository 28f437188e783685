#pragma once
// The root of every engine object: a name, a unique instance id, and the anchor that handles watch so they
// turn absent when the object is destroyed.
#include <memory>
#include <string>

namespace Engine {

// Shared between an object and every handle to it; `alive` turns false when the object is destroyed.
struct ObjectAnchor {
    bool alive = true;
};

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

    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }
    // True once Destroy was called (the object still exists until the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

protected:
    // Called by the engine just before the object is deleted: handles turn absent from here on.
    void MarkDead() { anchor_->alive = false; }
    bool destroyRequested_ = false;
    friend class World;

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace Engine
