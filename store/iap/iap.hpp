#pragma once
// IAP: the one bridge between the game and the phone's payment service. Created on first use as an
// object named "IAP" kept across scene loads; its creation starts the initialisation with the shipped
// product catalogue. One purchase runs at a time; the service's answers become the bridge's result codes
// for the one waiting callback.
//
// Nothing is granted on the service's word alone: a completion counts only when its receipt passes the
// receipt validator and, for the waiting buy, names the product being bought. Each transaction is granted
// once (the store keeps the granted ids), and the service is told a transaction is done only after the
// grant was saved, so a crash in between makes the service offer it again instead of losing it. A
// completion that no buy waits for (the app closed during a purchase, or a pending payment settled) is
// granted through the store to the registered item of its product.
//
// Buying is the store's (Store::Store::Buy with Currency::Iap): a waiting completion is confirmed only
// once the store recorded and saved its grant, so another caller's own grant would be repeated when the
// service offers the transaction again.
//
// Main thread only; the service's answers are handed over in Update, once per frame.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "framework/core/singleton.hpp"
#include "platform/purchases/purchase_service.hpp"
#include "store/iap/purchase_fulfiller.hpp"
#include "store/iap/receipt_validator.hpp"

class IAP final : public HVFramework::Core::AutoCreateManager<IAP>, public Platform::PurchaseListener {
public:
    enum class BuyResult : int32_t {
        Unknown = 0, Succeeded = 1, Disabled = -1, Error = -2, ErrorConnectionDisabled = -3, ErrorProductList = -4,
        Timeout = -10, Cancelled = -11, Pending = -12,
    };
    using BuyResultCallback = std::function<void(BuyResult)>;

    // The creating accessor (absent only while quitting).
    static IAP* Get() { return Instance(); }

    bool Initialized() const { return _initialized; }
    bool Initializing() const { return _initialing; }
    // Starts the initialisation unless it succeeded or runs.
    void Initialize();
    // The service's product once initialised; before that none, and the initialisation is started.
    static std::optional<Platform::PurchaseProduct> GetProductById(const std::string& id);
    // Starts the payment of one unit of the product (the store applies the quantity after a success).
    // Answers at once -4 before a successful initialisation and -2 while another purchase runs.
    static void Buy(const std::string& productId, BuyResultCallback result, int quantity);
    // Completes the waiting purchase: the callback is cleared, then called; a success first marks the
    // player as paying.
    void BuyCallBack(BuyResult result);
    // The transaction of the completion being handed to the waiting callback; empty outside that call.
    const std::string& CompletingTransactionId() const { return _completingTransaction; }

    // true: initialised; false: the initialisation failed.
    static Engine::Event<bool>& Changed();
    static Engine::Event<const std::string&>& TransactionSuccessed();
    static Engine::Event<const std::string&>& TransactionFailed();
    // The validator every completion passes; absent restores the signature check.
    static void SetReceiptValidator(std::shared_ptr<const Store::IReceiptValidator> validator);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnInitialized(const std::vector<Platform::PurchaseProduct>& products) override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override;
    void OnPurchaseCompleted(const Platform::PurchaseCompletion& completion) override;
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason) override;
    void OnPurchasePending(const std::string& productId, const std::string& transactionId) override;

private:
    void StartPurchase(const std::string& productId, BuyResultCallback result, int quantity);
    std::optional<Platform::PurchaseProduct> FindProduct(const std::string& id) const;
    Platform::PurchaseProduct ProductFacts(const std::string& id) const;
    static Store::IPurchaseFulfiller* Fulfiller();
    static const Store::IReceiptValidator& Validator();
    void Confirm(const std::string& transactionId);

    bool _purchaseInProgress = false;
    bool _initialized = false;
    bool _initialing = false;
    BuyResultCallback _buyResult;
    std::string _pendingProduct;
    int _pendingQuantity = 1;
    std::string _completingTransaction;
    std::vector<Platform::PurchaseProduct> _products;
    // Pending payments of this run: transaction id to the quantity bought.
    std::map<std::string, int> _settlingQuantities;
};

constexpr auto EnumNames(IAP::BuyResult) {
    using enum IAP::BuyResult;
    using P = std::pair<IAP::BuyResult, std::string_view>;
    return std::array{P{Unknown, "Unknown"},   P{Succeeded, "Succeeded"},
                      P{Disabled, "Disabled"}, P{Error, "Error"},
                      P{ErrorConnectionDisabled, "ErrorConnectionDisabled"},
                      P{ErrorProductList, "ErrorProductList"},
                      P{Timeout, "Timeout"},   P{Cancelled, "Cancelled"},
                      P{Pending, "Pending"}};
}
