#pragma once
// MenuType: the hub's main entries. UIMenuTypePin marks a menu toggle with the entry it opens and
// whether that entry is locked. Authored fields: "_nowType" (0 Package, 1 Arsenal, 2 Mission,
// 3 Upgrade), "_islocked".
#include "engine/scene/behaviour.hpp"
#include "engine/ui/graphic.hpp"

namespace Kestrova::UI::Menus {

enum class MenuType { Package = 0, Arsenal = 1, Mission = 2, Upgrade = 3 };

class UIMenuTypePin : public Engine::Behaviour {
public:
    MenuType NowType() const { return _nowType; }
    bool Islocked() const { return _islocked; }
    // For code that builds the toggle instead of a description.
    void Setup(MenuType type, bool locked) {
        _nowType = type;
        _islocked = locked;
    }

    static void Reflect(auto& t) { t.Field("_nowType", &UIMenuTypePin::_nowType).Field("_islocked", &UIMenuTypePin::_islocked); }

private:
    MenuType _nowType = MenuType::Package;
    bool _islocked = false;
};

}  // namespace Kestrova::UI::Menus

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::MenuType> : detail::RangedEnumIO<Kestrova::UI::Menus::MenuType, 3> {};
}  // namespace Engine
