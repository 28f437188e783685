/*
 * Switches the purchase overlay between its busy state and a message by toggling child objects,
 * and separately builds the analytics parameters for a purchase start.
 */
#include "store/iap/iap_processing.hpp"

#include <algorithm>
#include <cctype>

#include "platform/native_activity.hpp"
#include "services/analytics/kestrova_analystics.hpp"

namespace {
// An unset reference is skipped, and an object already in the wanted state is not switched again.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get(); go && go->activeSelf() != active) go->SetActive(active);
}
void SetActive(const Engine::Ref<Engine::UI::Text>& text, bool active) {
    if (Engine::UI::Text* t = text.get(); t && t->gameObject()->activeSelf() != active) t->gameObject()->SetActive(active);
}
}  // namespace

void IapProcessing::ShowProcessing() {
    gameObject()->SetActive(true);
    SetActive(_androidLoading, true);
    SetActive(_iOSLoading, false);
    SetActive(_processingLable, true);
    SetActive(_purchaseMessage, false);
}

// Leaves the overlay's own object as it is, so the message is visible only if that is already
// active, as after ShowProcessing.
void IapProcessing::ShowIadMessage(const std::string& message) {
    SetActive(_androidLoading, false);
    SetActive(_iOSLoading, false);
    SetActive(_processingLable, false);
    std::string upper = message;
    // Works byte by byte, "Failed" becoming "FAILED". The unsigned char parameter matters because
    // toupper is undefined for negative values other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (Engine::UI::Text* text = _purchaseMessage.get()) {
        text->set_text(upper);
        SetActive(_purchaseMessage, true);
    }
}

void IapProcessing::CloseMessage() { gameObject()->SetActive(false); }

HVFramework::Services::Analystics::AnalysticParameters IAPAnalytics::PurchaseIapStart(const std::string&) {
    HVFramework::Services::Analystics::AnalysticParameters parameters;
    KestrovaAnalystics::AddCurrentLevelDesc(parameters);
    parameters["Country"] = Platform::CurrentActivity().RegionCode();
    parameters["PricingGroup"] = -1;
    return parameters;
}
