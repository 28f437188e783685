#pragma once
// The phone's payment service: real-money purchases of the products the app sells. The purchase bridge
// is its only caller. It is initialised once with the app's product ids and types and answers through a
// listener: initialised (with the products' store facts) or initialisation failed; for each purchase
// started, completed (with the transaction id and a receipt), failed (with a reason, the user's cancel
// among them) or pending (the payment is waiting for the player or a bank; it completes later).
//
// A completed transaction stays open until the app confirms it. An open transaction is delivered again
// as a completion at the next initialisation (the app may have closed before it granted the purchase),
// so the app confirms a transaction only once its grant is stored.
//
// All calls and answers happen on the main thread: a real service hands its answers over inside
// DispatchAnswers, which the bridge calls once per frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// A product as the payment service sells it to this player.
struct PurchaseProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPriceString;  // "$0.99"
    double localizedPrice = 0;         // the decimal price in the local currency
    std::string isoCurrencyCode;       // "USD"
    std::string localizedTitle;
};

enum class InitializationFailureReason : int { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
enum class PurchaseFailureReason : int {
    PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2, SignatureInvalid = 3,
    UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7,
};
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

struct PurchaseCompletion {
    std::string productId;
    std::string transactionId;
    // The service's signed proof of the payment (see receipt.hpp).
    std::string receipt;
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnInitialized(const std::vector<PurchaseProduct>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseCompleted(const PurchaseCompletion& completion) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
    virtual void OnPurchasePending(const std::string& productId, const std::string& transactionId) = 0;
};

class PurchaseService {
public:
    virtual ~PurchaseService() = default;
    // Answers come to `listener` until the next Initialize or Disconnect; it must outlive that.
    virtual void Initialize(const std::vector<ProductDefinition>& products, PurchaseListener* listener) = 0;
    // Stops every answer to the listener (the bridge is going).
    virtual void Disconnect(const PurchaseListener* listener) = 0;
    // Starts the payment of one unit of the product.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Closes a completed transaction: it is not delivered again.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Hands over the answers that arrived since the last call (main thread, once per frame).
    virtual void DispatchAnswers() = 0;
};

// The service in use: the built-in RecordingPurchaseService until set; nullptr restores it. The
// reference stays valid until the next SetCurrentPurchaseService.
PurchaseService& CurrentPurchaseService();
void SetCurrentPurchaseService(std::shared_ptr<PurchaseService> service);

// The key the payment service signs receipts with and the app checks them with. A setting: read from
// the environment variable KESTROVA_RECEIPT_KEY on first use until set; never logged or shown. Empty:
// no receipt passes.
const std::string& CurrentReceiptKey();
void SetCurrentReceiptKey(std::string key);

}  // namespace Platform
