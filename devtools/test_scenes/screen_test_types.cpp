/*
 * Binds each developer component to the name it is registered under, in one function that needs no
 * state of its own.
 */
#include "devtools/test_scenes/screen_test_types.hpp"

#include "devtools/test_scenes/gatch_test.hpp"
#include "devtools/test_scenes/send_gift_notification_test.hpp"
#include "devtools/test_scenes/skull_coin_test.hpp"
#include "devtools/test_scenes/test_numbric_sound.hpp"
#include "devtools/test_scenes/test_server.hpp"
#include "devtools/test_scenes/test_win_screen.hpp"
#include "devtools/test_scenes/ui_game_ui_tester.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/services/http/http_manager.hpp"

namespace DevTools {

void RegisterScreenTestTypes() {
    Engine::RegisterType<TestServer>("TestServer");
    Engine::RegisterType<UIGameUITester>("UIGameUITester");
    Engine::RegisterType<TestWinScreen>("TestWinScreen");
    Engine::RegisterType<TestNumbricSound>("TestNumbricSound");
    // Types inside namespaces are registered with dots where C++ writes double colons; the text is
    // separate from the C++ name, so renaming a class does not change it.
    Engine::RegisterType<Gatch::Test::GatchTest>("Gatch.Test.GatchTest");
    Engine::RegisterType<SkullCOinTest>("SkullCOinTest");
    Engine::RegisterType<SendGiftNotificationTest>("SendGiftNotificationTest");
    // SendGiftNotificationTest finds this manager through HttpManager::Instance and sends nothing
    // when there is none.
    Engine::RegisterType<HVFramework::Services::Http::HttpManager>("HVFramework.Services.Http.HttpManager");
}

}  // namespace DevTools
