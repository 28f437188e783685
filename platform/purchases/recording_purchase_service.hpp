#pragma once
// The payment service's stand-in: no money moves. Each purchase and each initialisation follows a script
// (unscripted: succeed, answer at once), every request and confirmation is recorded, and every answer is
// handed over in a later frame than the call that caused it, as a real service's answers arrive. Completed
// transactions stay open until confirmed and are delivered again at the next initialisation, also across
// engine restarts (the object outlives them, as the phone's service outlives the app).
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/purchases/purchase_service.hpp"

namespace Platform {

class RecordingPurchaseService final : public PurchaseService {
public:
    enum class PurchaseScript {
        Succeed,              // completed with a receipt signed by the service's key
        Cancel,               // failed: the user cancelled
        Fail,                 // failed with the scripted reason
        PendingThenSettle,    // pending; completes when SettlePending is called
        DuplicateCompletion,  // the same completion delivered twice
        Unfinished,           // paid, but no answer before the app closes: delivered at the next initialisation
        ForgedReceipt,        // completed with a receipt nobody holding the key signed
    };
    enum class InitializationScript { AtOnce, Deferred, Fail };

    // `receiptKey` empty: CurrentReceiptKey() when a receipt is signed.
    explicit RecordingPurchaseService(std::string receiptKey = {}) : _receiptKey(std::move(receiptKey)) {}

    void ScriptNextPurchase(PurchaseScript script, PurchaseFailureReason reason = PurchaseFailureReason::Unknown);
    void ScriptNextInitialization(InitializationScript script,
                                  InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable);
    // The store facts answered for these ids; others get: available, "$0.99", 0.99 "USD", the id as title.
    void SetProduct(PurchaseProduct product) { _products[product.id] = std::move(product); }
    // Answers a deferred initialisation (in the next dispatch).
    void CompleteInitialization();
    // Completes a pending payment (in the next dispatch); answers false for no such pending transaction.
    bool SettlePending(const std::string& transactionId);

    void Initialize(const std::vector<ProductDefinition>& products, PurchaseListener* listener) override;
    void Disconnect(const PurchaseListener* listener) override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void DispatchAnswers() override;

    // What was asked, in order.
    const std::vector<std::vector<ProductDefinition>>& Initializations() const { return _initializations; }
    const std::vector<std::string>& PurchaseRequests() const { return _purchaseRequests; }
    const std::vector<std::string>& Confirmations() const { return _confirmations; }
    // Completed transactions not yet confirmed (id to product), and pending payments.
    const std::map<std::string, std::string>& OpenTransactions() const { return _open; }
    const std::map<std::string, std::string>& PendingTransactions() const { return _pending; }
    // The transaction id of the last purchase that got one; empty before.
    const std::string& LastTransactionId() const { return _lastTransactionId; }

private:
    struct Answer {
        int frame;
        std::function<void(PurchaseListener&)> deliver;
    };
    struct Scripted {
        PurchaseScript script;
        PurchaseFailureReason reason;
    };
    struct ScriptedInitialization {
        InitializationScript script;
        InitializationFailureReason reason;
    };
    void Queue(std::function<void(PurchaseListener&)> deliver);
    void QueueInitialized();
    void QueueCompletion(const std::string& transactionId, const std::string& productId, bool forged = false);
    std::string NewTransactionId();
    std::string Key() const;

    std::string _receiptKey;
    PurchaseListener* _listener = nullptr;
    bool _initialized = false;
    bool _initializationDeferred = false;
    std::vector<ProductDefinition> _definitions;
    std::map<std::string, PurchaseProduct> _products;
    std::deque<Scripted> _purchaseScripts;
    std::deque<ScriptedInitialization> _initializationScripts;
    std::deque<Answer> _answers;
    std::map<std::string, std::string> _open, _pending;
    std::vector<std::vector<ProductDefinition>> _initializations;
    std::vector<std::string> _purchaseRequests, _confirmations;
    std::string _lastTransactionId;
    int64_t _nextTransaction = 1;
};

}  // namespace Platform
