#include "tests/support/shipped_types.hpp"

#include "game/state/app/app_types.hpp"
#include "store/store.hpp"
#include "ui/framework/menu_framework_types.hpp"

namespace TestSupport {

void RegisterShippedTypes() {
    RegisterAppTypes();
    Kestrova::UI::RegisterMenuFrameworkTypes();
    Store::RegisterStoreTypes();
}

}  // namespace TestSupport
