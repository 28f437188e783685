/*
 * Binds the reveal's component classes to names in the engine's type registry. The base classes
 * UIGatchViewItem and UIGatchEndScreenItem get no entry; the derived classes' Reflect calls bring
 * in their fields.
 */
#include "mods/gacha/gatch_types.hpp"

#include "engine/core/type_builder.hpp"
#include "mods/gacha/gatch_3d_view.hpp"
#include "mods/gacha/ui_gatch_view.hpp"
#include "mods/ui/ui_mod_buy_thanks_popup.hpp"

namespace Gatch {

void RegisterGatchTypes() {
    Engine::RegisterType<GatchAnimateEvent>("Gatch.GatchAnimateEvent");
    Engine::RegisterType<GatchEffect>("Gatch.GatchEffect");
    Engine::RegisterType<GatchAudioPlayer>("Gatch.GatchAudioPlayer");
    Engine::RegisterType<GatchModCardView>("Gatch.GatchModCardView");
    Engine::RegisterType<Gatch3DView>("Gatch.Gatch3DView");
    Engine::RegisterType<UIGatchView>("Gatch.UIGatchView");
    Engine::RegisterType<UI::UIGatchModView>("Gatch.UI.UIGatchModView");
    Engine::RegisterType<UI::UIGatchEndScreen>("Gatch.UI.UIGatchEndScreen");
    Engine::RegisterType<UI::UIGatchEndScreenModItem>("Gatch.UI.UIGatchEndScreenModItem");
    // This class stands at global scope, so its registered name has no namespace prefix, unlike
    // its neighbours.
    Engine::RegisterType<UIGatchEndScreenItemAnim>("UIGatchEndScreenItemAnim");
    Engine::RegisterType<Player::Mod::UI::UIModBuyThanksPopup>("Player.Mod.UI.UIModBuyThanksPopup");
}

}  // namespace Gatch
