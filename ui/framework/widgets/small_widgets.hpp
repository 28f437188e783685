#pragma once
// The menus' smallest widgets:
// - UIRegionSmallItem: an on/off pair of objects ("_onItem", "_offItem"); SetValue shows one (the
//   shop's IPageMarker).
// - UISyncValue: mirrors another object ("SyncFrom") on Excute: its activity in the scene ("type" 2
//   Active) or its label's text (1 UGUILabel); 0 None does nothing.
// - FillImage: fills an image ("image") by "speed" per second of frame time, within 0..1.
// - AutoRotate: spins its node by "_speed" degrees per second about each local axis ((0, 40, 0)), on
//   unscaled time with "_ignoreTimeScale".
// - UIToggleMove: a tap area over a toggle ("_toggle"): a press and a drop less than 0.1 apart flip it,
//   a drag that ends farther away does not. Positions are the pointer's on the element's plane, which
//   for the engine's screen-space canvases is the screen itself.
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "store/ui/buy/ui_sync_value_face.hpp"
#include "store/ui/packages/packages_neighbours.hpp"

class UIRegionSmallItem : public Engine::Behaviour, public Kestrova::UI::Menus::IPageMarker {
public:
    void SetValue(bool Ison) override {
        if (_onItem) _onItem->SetActive(Ison);
        if (_offItem) _offItem->SetActive(!Ison);
    }
    static void Reflect(auto& t) { t.Field("_onItem", &UIRegionSmallItem::_onItem).Field("_offItem", &UIRegionSmallItem::_offItem); }

    Engine::Ref<Engine::GameObject> _onItem;
    Engine::Ref<Engine::GameObject> _offItem;
};

class UISyncValue : public Engine::Behaviour, public Kestrova::UI::Menus::Buy::ISyncValue {
public:
    enum class SyncType { None = 0, UGUILabel = 1, Active = 2 };
    void Excute() override;
    static void Reflect(auto& t) { t.Field("SyncFrom", &UISyncValue::SyncFrom).Field("type", &UISyncValue::type); }

    Engine::Ref<Engine::GameObject> SyncFrom;
    SyncType type = SyncType::None;
};

class FillImage : public Engine::Behaviour {
public:
    void Update() override;
    static void Reflect(auto& t) { t.Field("image", &FillImage::image).Field("speed", &FillImage::speed); }

    Engine::Ref<Engine::UI::Image> image;
    float speed = 0.0f;
};

class AutoRotate : public Engine::Behaviour {
public:
    void Update() override;
    static void Reflect(auto& t) { t.Field("_speed", &AutoRotate::_speed).Field("_ignoreTimeScale", &AutoRotate::_ignoreTimeScale); }

    Engine::Vector3 _speed{0, 40, 0};
    bool _ignoreTimeScale = false;
};

class UIToggleMove : public Engine::Behaviour, public Engine::UI::IPointerDownHandler, public Engine::UI::IDropHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnDrop(Engine::UI::PointerEventData& e) override;
    static void Reflect(auto& t) { t.Field("_toggle", &UIToggleMove::_toggle); }
    // The toggle, looked up on the object when not authored; none without one.
    Engine::UI::Toggle* Toggle();
    // Whether the toggle is on (false without one).
    bool Value();

    Engine::Ref<Engine::UI::Toggle> _toggle;

private:
    Engine::Vector3 m_StartDrag;
    Engine::Vector3 m_EndDrag;
};

namespace Engine {
template <>
struct FieldIO<UISyncValue::SyncType> : detail::RangedEnumIO<UISyncValue::SyncType, 2> {};
}  // namespace Engine
