#pragma once
// AnimatorParameter: the animator parameter names code sets on persons' and weapons' state machines,
// in one place so every user spells them alike.
namespace AnimatorParameter {

struct Person {
    static constexpr const char* LookAround = "LookAround";
    static constexpr const char* Texting = "Texting";
    static constexpr const char* KillHead = "KillHead";
    static constexpr const char* KillBody = "KillBody";
    static constexpr const char* HitHead = "HitHead";
    static constexpr const char* HitBody = "HitBody";
    static constexpr const char* Aim = "Aim";
};

struct Weapon {
    static constexpr const char* Bolled = "bolled";
    static constexpr const char* Carry = "carry";
    static constexpr const char* Shoot = "shoot";
    static constexpr const char* Up = "up";
    static constexpr const char* Reload = "reload";
};

}  // namespace AnimatorParameter
