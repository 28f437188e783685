#pragma once
// RandomMission::RandomAttachment: gives a random mission's target a distinctive accessory; its crowd
// variant dresses everyone else differently and shows the target's accessory on the poster.
#include "engine/render/material.hpp"
#include "engine/scene/behaviour.hpp"

namespace Person {
class Person;
}

namespace RandomMission {

class RandomAttachment : public Engine::Behaviour {
public:
    // Dresses a placed person (the person and target spot managers call it).
    virtual void ApplyAttachment(Person::Person* person);

    static void Reflect(auto&) {}
};

class RandomAttachmentOnEveryoneButTarget : public RandomAttachment {
public:
    // The poster's material once the component has started; the controller shows it on the HUD when
    // the mission has no photo shooter.
    const Engine::Material* PhotoMaterial() const { return _photoMaterial; }

    static void Reflect(auto& t) { RandomAttachment::Reflect(t); }

protected:
    Engine::Material* _photoMaterial = nullptr;
};

}  // namespace RandomMission
