/*
 * Enters the test components and value holders in the engine's type registry, one call per type,
 * pairing each C++ type with the name it is registered under. The function takes nothing, returns
 * nothing and keeps no record of having run.
 */
#include "devtools/test_scenes/widget_test_types.hpp"

#include "devtools/test_scenes/authored_value_holders.hpp"
#include "devtools/test_scenes/ik_test.hpp"
#include "devtools/test_scenes/language_setter.hpp"
#include "devtools/test_scenes/layout_group_demo.hpp"
#include "devtools/test_scenes/load_bunlde.hpp"
#include "devtools/test_scenes/load_scene_from_bundle.hpp"
#include "devtools/test_scenes/quatetion_test.hpp"
#include "devtools/test_scenes/scroll_view_test.hpp"
#include "devtools/test_scenes/test_bundles.hpp"
#include "devtools/test_scenes/ui_pivot_test.hpp"
#include "devtools/test_scenes/www_demo.hpp"
#include "engine/core/type_builder.hpp"

namespace DevTools {

void RegisterWidgetTestTypes() {
    Engine::RegisterType<TestBundles>("TestBundles");
    // The string repeats the class name letter for letter, unusual spelling included. Scenes
    // author a component by this name, so renaming the class alone leaves them valid, while
    // changing the string means changing the scenes that use it.
    Engine::RegisterType<LoadBunlde>("LoadBunlde");
    Engine::RegisterType<LoadSceneFromBundle>("LoadSceneFromBundle");
    Engine::RegisterType<WWWDemo>("WWWDemo");
    Engine::RegisterType<QuatetionTest>("QuatetionTest");
    Engine::RegisterType<IKTest>("IKTest");
    Engine::RegisterType<ScrollViewTest>("ScrollViewTest");
    Engine::RegisterType<UIPivotTest>("UIPivotTest");
    Engine::RegisterType<LayoutGroupDemo>("LayoutGroupDemo");
    Engine::RegisterType<LanguageSetter>("LanguageSetter");
    Engine::RegisterType<LightingMapTest>("LightingMapTest");
    Engine::RegisterType<ListEditor>("ListEditor");
    Engine::RegisterType<ScenePickerTest>("ScenePickerTest");
    Engine::RegisterType<EngineObjectPickerTest>("EngineObjectPickerTest");
    Engine::RegisterType<AddBlurTest>("AddBlurTest");
}

}  // namespace DevTools
