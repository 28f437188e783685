/*
 * Binds C++ component classes to the text names under which layouts author them, in one function
 * that start-up code calls. It first runs the registrations of the menu framework and the live
 * operations, then adds the navigator, hub, widgets and top bar from the headers included here,
 * and ends by installing the top bar's face. A component that a layout authors needs its line here
 * or in one of the functions called.
 */
#include "ui/framework/menu_framework_types.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/menu/menu_types.hpp"
#include "liveops/liveops_types.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/framework/audio/play_sound_ext.hpp"
#include "ui/framework/hub/ui_hub.hpp"
#include "ui/framework/hub/ui_menu_type_pin.hpp"
#include "ui/framework/navigation/ui_back_button_window.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/framework/navigation/ui_screen.hpp"
#include "ui/framework/options/ui_option_button.hpp"
#include "ui/framework/options/ui_options.hpp"
#include "ui/framework/reward/ui_gift_confirmation_cell.hpp"
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"
#include "ui/framework/top_bar/animated_numerical_text.hpp"
#include "ui/framework/top_bar/ui_top_bar.hpp"
#include "ui/framework/widgets/caution_image_position.hpp"
#include "ui/framework/widgets/gradient.hpp"
#include "ui/framework/widgets/screen_adaptation.hpp"
#include "ui/framework/widgets/scroll_rect_center.hpp"
#include "ui/framework/widgets/small_widgets.hpp"
#include "ui/framework/widgets/type_effect.hpp"
#include "ui/framework/widgets/ui_carousel.hpp"
#include "ui/framework/widgets/ui_centered_selector.hpp"
#include "ui/framework/widgets/ugui_camera_view_port.hpp"
#include "ui/framework/widgets/ui_menu_load_addition_scene.hpp"
#include "ui/framework/widgets/ui_reward_item.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"

namespace Kestrova::UI {

// Besides the types, a call installs the face of UITopBar as its last step, so start-up code that
// leaves this function out lacks that as well.
void RegisterMenuFrameworkTypes() {
    // The authored fields of UIControl also refer to classes that are absent from the list below,
    // such as UIWindowManager, UIDialogPopup and UIDailyObjectiveBannerPopUp, so that list alone
    // does not cover a menus layout.
    HVFramework::Menu::RegisterMenuTypes();
    RegisterLiveOpsTypes();
    Engine::RegisterType<Menus::UIScreen>("Kestrova.UI.Menus.UIScreen");
    Engine::RegisterType<Menus::UIControl>("Kestrova.UI.Menus.UIControl");
    Engine::RegisterType<Menus::UIBackButtonWindow>("Kestrova.UI.Menus.UIBackButtonWindow");
    Engine::RegisterType<Menus::UIOptions>("Kestrova.UI.Menus.UIOptions");
    Engine::RegisterType<Menus::UIOptionButton>("Kestrova.UI.Menus.UIOptionButton");
    // The text is a key of its own and is not derived from the C++ scope: TypeEffect has no prefix
    // while Menus::Gradient has one. Renaming a class leaves layouts working as long as its text
    // stays; changing the text cuts off the layouts that use it.
    Engine::RegisterType<MenuMusic>("MenuMusic");
    Engine::RegisterType<MenuMusicResoucesData>("MenuMusicResoucesData");
    Engine::RegisterType<UIPlaySoundExt>("UIPlaySoundExt");
    Engine::RegisterType<Menus::UGUIPlaySoundExt>("Kestrova.UI.Menus.UGUIPlaySoundExt");
    Engine::RegisterType<Menus::UIHub>("Kestrova.UI.Menus.UIHub");
    Engine::RegisterType<Menus::UIMenuTypePin>("Kestrova.UI.Menus.UIMenuTypePin");
    Engine::RegisterType<Menus::ScrollRectCenter>("Kestrova.UI.Menus.ScrollRectCenter");
    Engine::RegisterType<Menus::UIScrollToMiddle>("Kestrova.UI.Menus.UIScrollToMiddle");
    Engine::RegisterType<Menus::UICarouselPicture>("Kestrova.UI.Menus.UICarouselPicture");
    Engine::RegisterType<Menus::UICarouselTween>("Kestrova.UI.Menus.UICarouselTween");
    Engine::RegisterType<Menus::UICenteredSelector>("Kestrova.UI.Menus.UICenteredSelector");
    Engine::RegisterType<TypeEffect>("TypeEffect");
    Engine::RegisterType<Menus::Gradient>("Kestrova.UI.Menus.Gradient");
    Engine::RegisterType<Menus::UIScaleChanged>("Kestrova.UI.Menus.UIScaleChanged");
    // The leading colons pick the class from the global namespace, so a class of the same name
    // inside Kestrova::UI could not be taken by mistake.
    Engine::RegisterType<::UIAdapter>("UIAdapter");
    Engine::RegisterType<::UIDestoryByAspect>("UIDestoryByAspect");
    Engine::RegisterType<::UIRewardItem>("UIRewardItem");
    Engine::RegisterType<UIRegionSmallItem>("UIRegionSmallItem");
    Engine::RegisterType<UISyncValue>("UISyncValue");
    Engine::RegisterType<FillImage>("FillImage");
    Engine::RegisterType<AutoRotate>("AutoRotate");
    Engine::RegisterType<UIToggleMove>("UIToggleMove");
    Engine::RegisterType<UIMenuLoadAdditionScene>("UIMenuLoadAdditionScene");
    Engine::RegisterType<CautionImagePosition>("CautionImagePosition");
    Engine::RegisterType<UGUICameraViewPort>("UGUICameraViewPort");
    Engine::RegisterType<Menus::UIGiftConfirmationPopup>("Kestrova.UI.Menus.UIGiftConfirmationPopup");
    Engine::RegisterType<Menus::UIGiftConfirmationCell>("Kestrova.UI.Menus.UIGiftConfirmationCell");
    Engine::RegisterType<Menus::UITopBar>("Kestrova.UI.Menus.UITopBar");
    // This one is written without a qualifier like FillImage, yet its key carries the
    // "Kestrova.UI." prefix, so the prefix cannot be inferred from the neighbouring lines.
    Engine::RegisterType<AnimatedNumericalText>("Kestrova.UI.AnimatedNumericalText");
    // The mission runtime locks the bars before any bar of the run may exist.
    Menus::UITopBar::InstallFace();
}

}  // namespace Kestrova::UI
