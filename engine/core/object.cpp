#include "engine/core/object.hpp"

namespace Engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), anchor_(std::make_shared<ObjectAnchor>()) {}
Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), anchor_(std::make_shared<ObjectAnchor>()) {}
Object::~Object() { anchor_->alive = false; }

}  // namespace Engine
