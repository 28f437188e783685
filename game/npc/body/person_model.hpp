#pragma once
// Person::PersonModel: the root component of a person's model template. It names the bones that
// attachments go on, the hit colliders (the head one tagged "Head"), and the hair variations; its
// animation event at the end of the death fall tells the person through "FallEnded".
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Person {

class PersonModel final : public Engine::Behaviour {
public:
    Engine::Transform* Head() const { return _head.get(); }
    Engine::Transform* Body() const { return _body.get(); }
    Engine::Transform* LeftHand() const { return _leftHand.get(); }
    Engine::Transform* RightHand() const { return _rightHand.get(); }
    Engine::SphereCollider* HeadHitCollider() const { return _headHitCollider.get(); }
    Engine::BoxCollider* BodyHitCollider() const { return _bodyHitCollider.get(); }
    // False hides the hair (a head attachment takes its place); read on the model's first frame.
    void SetShowHair(bool value) { _showHair = value; }

    // Reached by the model's animation event at the end of the death fall.
    void OnFallEnded();

    void Start() override;

    static void Reflect(auto& t) {
        t.Field("_head", &PersonModel::_head)
            .Field("_body", &PersonModel::_body)
            .Field("_leftHand", &PersonModel::_leftHand)
            .Field("_rightHand", &PersonModel::_rightHand)
            .Field("_headHitCollider", &PersonModel::_headHitCollider)
            .Field("_bodyHitCollider", &PersonModel::_bodyHitCollider)
            .Field("_hair", &PersonModel::_hair)
            .Field("_showHair", &PersonModel::_showHair)
            .Method("OnFallEnded", &PersonModel::OnFallEnded);
    }

private:
    Engine::Ref<Engine::Transform> _head, _body, _leftHand, _rightHand;
    Engine::Ref<Engine::SphereCollider> _headHitCollider;
    Engine::Ref<Engine::BoxCollider> _bodyHitCollider;
    std::vector<Engine::Ref<Engine::GameObject>> _hair;
    Engine::Ref<Engine::GameObject> _hairInstance;
    bool _showHair = true;
};

}  // namespace Person
