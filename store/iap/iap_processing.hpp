#pragma once
// IapProcessing: the full-screen overlay a screen shows during a real-money purchase: a busy indicator
// with its label, or a message. The screen that owns it drives it.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"
#include "framework/analytics/i_analystic_logger.hpp"

class IapProcessing : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_purchaseMessage", &IapProcessing::_purchaseMessage)
            .Field("_processingLable", &IapProcessing::_processingLable)
            .Field("_iOSLoading", &IapProcessing::_iOSLoading)
            .Field("_androidLoading", &IapProcessing::_androidLoading);
    }

    // Shows the overlay with the (Android) busy indicator and the processing label, no message.
    void ShowProcessing();
    // Hides the indicators and the label; shows the message in upper case.
    void ShowIadMessage(const std::string& message);
    // Hides the overlay.
    void CloseMessage();

private:
    Engine::Ref<Engine::UI::Text> _purchaseMessage;
    Engine::Ref<Engine::UI::Text> _processingLable;
    Engine::Ref<Engine::GameObject> _iOSLoading;
    Engine::Ref<Engine::GameObject> _androidLoading;
};

// IAPAnalytics: assembles the context of a purchase start ("LevelDesc", "TopLevelDesc", "Country",
// "PricingGroup") and sends nothing; the purchase start itself is logged by the bridge.
class IAPAnalytics : public Engine::Behaviour {
public:
    static HVFramework::Services::Analystics::AnalysticParameters PurchaseIapStart(const std::string& id);
};
