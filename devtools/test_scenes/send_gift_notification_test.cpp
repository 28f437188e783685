/*
 * Sends one fixed gift notice from Start and logs the outcome when the manager calls back.
 */
#include "devtools/test_scenes/send_gift_notification_test.hpp"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "framework/services/http/http_manager.hpp"

void SendGiftNotificationTest::Start() {
    using HVFramework::Services::Http::HttpManager;
    HttpManager* http = HttpManager::Instance();
    if (!http) {
        Engine::Debug::LogWarning("SendGiftNotificationTest: no HTTP manager to send the notice through", this);
        return;
    }
    // The callback captures nothing, so it does not depend on this component still existing when
    // the reply comes; its log line therefore has no context object.
    http->SendGiftNotification(std::string(kRecipientId), std::string(kSenderName), std::string(kGiftType), [](bool success) {
        Engine::Debug::Log(fmt::format("SendGiftNotificationTest: sent {}", success));
    });
}
