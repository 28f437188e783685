/*
 * Numbers objects in construction order from 1, through one counter both constructors share.
 */
#include "engine/object.hpp"

namespace Engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}
Object::Object(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId++) {}
Object::~Object() = default;

}  // namespace Engine
