#pragma once
// Parental: how much blood the hit effects show. One authored Parental::Level per gore level (level 0
// is blood off), each naming the effect templates to use. The current level is the player's choice in
// the in-save preferences ("ParentalLevel"), else the platform preference of that key, else the remote
// configuration's default ("Parental" section). Lives on the hub's object (App::Parental()).
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

class Parental : public Engine::Behaviour {
public:
    static constexpr const char* kLevelKey = "ParentalLevel";

    // Read through its field reader (game/state/app/hub_records.hpp).
    class Level {
    public:
        // Spawned at the shot point when a person is hit, and when one is killed.
        Engine::GameObject* DamageHit() const { return _normalHit.get(); }
        Engine::GameObject* KillHit() const { return _normalHit.get(); }
        Engine::GameObject* KillCamHit() const { return _killCamHit.get(); }
        Engine::GameObject* WallFX() const { return _wallFX.get(); }
        Engine::GameObject* GroundFX() const { return _groundFX.get(); }
        Engine::GameObject* BloodDecay() const { return _bloodDecay.get(); }

        Engine::Ref<Engine::GameObject> _normalHit, _killCamHit, _wallFX, _groundFX, _bloodDecay;
    };

    // The remote section "Parental".
    struct Config {
        static constexpr const char* RemoteKey = "Parental";
        int32_t EnabledLevel = 2;
        int32_t DisabledLevel = 0;
        bool DefaultEnabled = true;
    };

    // Defined where the gore level's field reader is visible (parental.cpp).
    static void Reflect(Engine::TypeBuilder<Parental>& t);

    static Config GetConfig();
    // The stored choice, else the platform preference, else the configuration's default.
    int32_t GetLevel() const;
    bool BloodOn() const { return GetLevel() != 0; }
    // Stores the configuration's enabled or disabled level as the player's choice, then saves the game.
    void SetBloodOn(bool value);
    // The entry for the gore level clamped into the list; absent (logged) for an empty list.
    const Level* GetParentalLevel() const;

    const std::vector<Level>& Levels() const { return _levels; }

private:
    std::vector<Level> _levels;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Parental::Config, EnabledLevel, DisabledLevel, DefaultEnabled)

void RegisterParentalType();
