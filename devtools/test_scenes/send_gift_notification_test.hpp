#pragma once
// SendGiftNotificationTest ("SendGiftNotificationTest"): a developer component that, at its start, sends
// one gift notice through the scene's HTTP manager to a fixed test recipient from a fixed test sender,
// with the gift type "Request", and logs the success flag of the reply. Without an HTTP manager it logs a
// warning and sends nothing.
#include <string_view>

#include "engine/scene/behaviour.hpp"

class SendGiftNotificationTest final : public Engine::Behaviour {
public:
    static constexpr std::string_view kRecipientId = "kestrova-test-recipient";
    static constexpr std::string_view kSenderName = "Kestrova Tester";
    static constexpr std::string_view kGiftType = "Request";

    void Start() override;
};
