/*
 * Failure reasons are turned into text, and the purchase service and receipt key in use are held
 * in function-local statics. Reading the service falls back to a built-in recording service when
 * none is installed. Reading the key consults the environment only while no key is stored, and
 * stores the outcome.
 */
#include "platform/purchases/purchase_service.hpp"

#include <cstdlib>
#include <optional>

#include "platform/purchases/recording_purchase_service.hpp"

namespace Platform {

std::string_view ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

namespace {
std::shared_ptr<PurchaseService>& Installed() {
    static std::shared_ptr<PurchaseService> service;
    return service;
}
// An absent optional means the key has not been looked up yet. A present empty string is a
// finished lookup, so the environment is not read again.
std::optional<std::string>& InstalledKey() {
    static std::optional<std::string> key;
    return key;
}
}  // namespace

PurchaseService& CurrentPurchaseService() {
    if (auto& service = Installed()) return *service;
    // Built on the first call that finds nothing installed and then kept, so its open transactions
    // are still there after another service was installed and removed.
    static RecordingPurchaseService builtIn;
    return builtIn;
}

void SetCurrentPurchaseService(std::shared_ptr<PurchaseService> service) { Installed() = std::move(service); }

const std::string& CurrentReceiptKey() {
    std::optional<std::string>& key = InstalledKey();
    if (!key) {
        const char* fromEnvironment = std::getenv("KESTROVA_RECEIPT_KEY");
        key = fromEnvironment ? std::string(fromEnvironment) : std::string();
    }
    return *key;
}

void SetCurrentReceiptKey(std::string key) { InstalledKey() = std::move(key); }

}  // namespace Platform
