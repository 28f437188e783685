#pragma once
// The root of every engine object: a name and a unique instance id.
#include <cstdint>
#include <string>

namespace Engine {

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

private:
    std::string name_;
    int instanceId_;
};

}  // namespace Engine
