#pragma once
// The gacha box: the relay its animation calls at the clip's key frames, and the particle effects and
// sounds that answer the relay.
//
// Gatch::GatchAnimateEvent: seven operations named like their events (TriggerGatchAnimStart ...
// TriggerGatchAnimEnd), answered as messages, so the animator's clip events reach them by name.
// Gatch::GatchEffect: while enabled, the start smoke, box-landed, delivery-start and delivery-show
// particles (activated and played; each may be absent) and, after the delivery-show particles, the
// shake tween restarted. Without a relay it takes the one on its own object.
// Gatch::GatchaBoxAudio: the three box clips by asset name; LoadAudio starts a task on the mod manager
// (the installed owner's host, kept across scenes) that asks the mods' asset source each frame for the
// crate-open, then the build-up, then the spawn-card clip. The loaded clips are shared by copies of
// the record, so a task outliving its component writes nothing freed.
// Gatch::GatchAudioPlayer: while enabled, one-shots of the loaded clips on the relay's start, box-open
// and delivery-start events; a clip not loaded yet is skipped. Without a source it takes or adds one.
//
// Authored: GatchAnimateEvent none; GatchEffect "_gatchAnimEvent", "_startSmokeEffect",
// "_boxLandedEffect", "_deliveryShowEffect", "_deliveryStartEffect", "_shakeAnimation";
// GatchAudioPlayer "_soundPlayer", "_gatchBoxAudio" ({"_gatchaCrateOpen", "_gatchaCrateBuildup",
// "_gatchaCrateSpawnCard"}), "_gatchAnimEvent".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/render/effects.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "game/state/authored_record.hpp"

namespace Gatch {

class GatchAnimateEvent : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Method("TriggerGatchAnimStart", &GatchAnimateEvent::TriggerGatchAnimStart)
            .Method("TriggerGatchAnimBoxOpend", &GatchAnimateEvent::TriggerGatchAnimBoxOpend)
            .Method("TriggerGatchAnimBoxLanded", &GatchAnimateEvent::TriggerGatchAnimBoxLanded)
            .Method("TriggerGatchAnimDeliveryStart", &GatchAnimateEvent::TriggerGatchAnimDeliveryStart)
            .Method("TriggerGatchAnimDeliveryShow", &GatchAnimateEvent::TriggerGatchAnimDeliveryShow)
            .Method("TriggerGatchAnimDeliveryEnd", &GatchAnimateEvent::TriggerGatchAnimDeliveryEnd)
            .Method("TriggerGatchAnimEnd", &GatchAnimateEvent::TriggerGatchAnimEnd);
    }

    Engine::Event<> GatchAnimStart, GatchAnimBoxOpend, GatchAnimBoxLanded, GatchAnimDeliveryStart, GatchAnimDeliveryShow,
        GatchAnimDeliveryEnd, GatchAnimEnd;

    void TriggerGatchAnimStart() { GatchAnimStart(); }
    void TriggerGatchAnimBoxOpend() { GatchAnimBoxOpend(); }
    void TriggerGatchAnimBoxLanded() { GatchAnimBoxLanded(); }
    void TriggerGatchAnimDeliveryStart() { GatchAnimDeliveryStart(); }
    void TriggerGatchAnimDeliveryShow() { GatchAnimDeliveryShow(); }
    void TriggerGatchAnimDeliveryEnd() { GatchAnimDeliveryEnd(); }
    void TriggerGatchAnimEnd() { GatchAnimEnd(); }
};

class GatchEffect : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_gatchAnimEvent", &GatchEffect::_gatchAnimEvent)
            .Field("_startSmokeEffect", &GatchEffect::_startSmokeEffect)
            .Field("_boxLandedEffect", &GatchEffect::_boxLandedEffect)
            .Field("_deliveryShowEffect", &GatchEffect::_deliveryShowEffect)
            .Field("_deliveryStartEffect", &GatchEffect::_deliveryStartEffect)
            .Field("_shakeAnimation", &GatchEffect::_shakeAnimation);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<GatchAnimateEvent> _gatchAnimEvent;
    Engine::Ref<Engine::ParticleSystem> _startSmokeEffect, _boxLandedEffect, _deliveryShowEffect, _deliveryStartEffect;
    Engine::Ref<Engine::Tween> _shakeAnimation;

private:
    std::vector<Engine::Connection> _hooks;
};

class GatchaBoxAudio {
public:
    Engine::AudioClip* GatchaCrateOpen() const { return (*_loaded)[0]; }
    Engine::AudioClip* GatchaCrateBuildup() const { return (*_loaded)[1]; }
    Engine::AudioClip* GatchaCrateSpawnCard() const { return (*_loaded)[2]; }
    bool WasLoaded() const { return GatchaCrateOpen() && GatchaCrateBuildup() && GatchaCrateSpawnCard(); }
    void LoadAudio();

    std::string _gatchaCrateOpen, _gatchaCrateBuildup, _gatchaCrateSpawnCard;

private:
    // The resources own loaded clips for the run.
    std::shared_ptr<std::array<Engine::AudioClip*, 3>> _loaded = std::make_shared<std::array<Engine::AudioClip*, 3>>();
};

class GatchAudioPlayer : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_soundPlayer", &GatchAudioPlayer::_soundPlayer)
            .Field("_gatchBoxAudio", &GatchAudioPlayer::_gatchBoxAudio)
            .Field("_gatchAnimEvent", &GatchAudioPlayer::_gatchAnimEvent);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const GatchaBoxAudio& BoxAudio() const { return _gatchBoxAudio; }
    Engine::AudioSource* SoundPlayer() const { return _soundPlayer.get(); }

    Engine::Ref<Engine::AudioSource> _soundPlayer;
    GatchaBoxAudio _gatchBoxAudio;
    Engine::Ref<GatchAnimateEvent> _gatchAnimEvent;

private:
    void PlayOnce(Engine::AudioClip* clip);
    std::vector<Engine::Connection> _hooks;
};

}  // namespace Gatch

namespace Engine {
template <>
struct FieldIO<Gatch::GatchaBoxAudio> {
    using T = Gatch::GatchaBoxAudio;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T r;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_gatchaCrateOpen", r._gatchaCrateOpen, ctx, error) ||
            !AuthoredRecord::Member(j, "_gatchaCrateBuildup", r._gatchaCrateBuildup, ctx, error) ||
            !AuthoredRecord::Member(j, "_gatchaCrateSpawnCard", r._gatchaCrateSpawnCard, ctx, error))
            return false;
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
