#pragma once
// The parts of a store model (the object template a menu view instantiates to show an item in 3D):
//   RifleViewPreset  the camera's view points for the whole item and each part, and the tweens that
//                    lay out the ammunition when it is looked at
//   BulletSkinStore  a bullet skin's model: the node for its extra objects and its view points
//   WeaponAround     keeps its node circling a pivot about the world's vertical axis
//
// Authored fields: RifleViewPreset "_baseView", "_scopeView", "_bodyView", "_muzzleView", "_clipView",
// "_gripView", "_ammoView", "_ammoExtraTween" (Engine.Tween list), "_wholeWatch", "_bulletSkinView";
// BulletSkinStore "_particleSlot", "_viewPreset"; WeaponAround "aroundTransform", "speed" (degrees per
// second).
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"

namespace Kestrova::UI::Menus {

class RifleViewPreset : public Engine::Behaviour {
public:
    Engine::Transform* BaseView() const { return _baseView.get(); }
    Engine::Transform* ScopeView() const { return _scopeView.get(); }
    Engine::Transform* BodyView() const { return _bodyView.get(); }
    Engine::Transform* MuzzleView() const { return _muzzleView.get(); }
    Engine::Transform* ClipView() const { return _clipView.get(); }
    Engine::Transform* GripView() const { return _gripView.get(); }
    Engine::Transform* AmmoView() const { return _ammoView.get(); }
    Engine::Transform* WholeWatchView() const { return _wholeWatch.get(); }
    Engine::Transform* BulletSkinView() const { return _bulletSkinView.get(); }
    // Every view point, in the order base, body, scope, muzzle, clip, ammo, grip, whole watch, bullet
    // skin (absent ones included).
    std::vector<Engine::Transform*> AllViews() const;

    // Forward: every tween runs from its end back to its start (the ammunition gathers into its laid-out
    // place); backward: from its start to its end.
    void RunAmmoTweenerForward() { RunAmmoTweener(true); }
    void RunAmmoTweenerBackward() { RunAmmoTweener(false); }
    void RunAmmoTweener(bool forward);

    static void Reflect(auto& t) {
        t.Field("_baseView", &RifleViewPreset::_baseView)
            .Field("_scopeView", &RifleViewPreset::_scopeView)
            .Field("_bodyView", &RifleViewPreset::_bodyView)
            .Field("_muzzleView", &RifleViewPreset::_muzzleView)
            .Field("_clipView", &RifleViewPreset::_clipView)
            .Field("_gripView", &RifleViewPreset::_gripView)
            .Field("_ammoView", &RifleViewPreset::_ammoView)
            .Field("_ammoExtraTween", &RifleViewPreset::_ammoExtraTween)
            .Field("_wholeWatch", &RifleViewPreset::_wholeWatch)
            .Field("_bulletSkinView", &RifleViewPreset::_bulletSkinView);
    }

    Engine::Ref<Engine::Transform> _baseView, _scopeView, _bodyView, _muzzleView, _clipView, _gripView, _ammoView;
    std::vector<Engine::Ref<Engine::Tween>> _ammoExtraTween;
    Engine::Ref<Engine::Transform> _wholeWatch, _bulletSkinView;
};

class BulletSkinStore : public Engine::Behaviour {
public:
    Engine::Transform* ParticleSlot() const { return _particleSlot.get(); }
    void SetParticleSlot(Engine::Transform* slot) { _particleSlot = slot; }
    RifleViewPreset* ViewPreset() const { return _viewPreset.get(); }
    void SetViewPreset(RifleViewPreset* preset) { _viewPreset = preset; }

    static void Reflect(auto& t) {
        t.Field("_particleSlot", &BulletSkinStore::_particleSlot).Field("_viewPreset", &BulletSkinStore::_viewPreset);
    }

private:
    Engine::Ref<Engine::Transform> _particleSlot;
    Engine::Ref<RifleViewPreset> _viewPreset;
};

class WeaponAround : public Engine::Behaviour {
public:
    void Update() override;

    static void Reflect(auto& t) { t.Field("aroundTransform", &WeaponAround::aroundTransform).Field("speed", &WeaponAround::speed); }

    Engine::Ref<Engine::Transform> aroundTransform;
    float speed = 0;
};

}  // namespace Kestrova::UI::Menus
