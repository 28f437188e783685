#pragma once
// Registers the developer components that drive the tournament server and the screens (TestServer,
// UIGameUITester, TestWinScreen, TestNumbricSound, Gatch.Test.GatchTest, SkullCOinTest,
// SendGiftNotificationTest) with the engine's type registry, so a developer scene can author them, and
// the HTTP manager their gift-notice scene places.
namespace DevTools {

void RegisterScreenTestTypes();

}  // namespace DevTools
