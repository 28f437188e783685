/*
 * Purchases and initialisations are answered from scripted outcomes through a queue of callbacks,
 * each stamped with the frame that queued it; DispatchAnswers later runs them on the listener.
 * Paid transactions sit in one map until confirmed and payments awaiting settlement in another,
 * and settling moves an entry from the second to the first. A purchase uses its script only after
 * Initialize was called and its successful answer dispatched.
 */
#include "platform/purchases/recording_purchase_service.hpp"

#include "engine/core/time.hpp"
#include "platform/purchases/receipt.hpp"

namespace Platform {

void RecordingPurchaseService::ScriptNextPurchase(PurchaseScript script, PurchaseFailureReason reason) {
    _purchaseScripts.push_back({script, reason});
}

void RecordingPurchaseService::ScriptNextInitialization(InitializationScript script, InitializationFailureReason reason) {
    _initializationScripts.push_back({script, reason});
}

// Looked up anew for each receipt, so without a key of its own the service follows a changed
// current key from the next receipt on.
std::string RecordingPurchaseService::Key() const { return _receiptKey.empty() ? CurrentReceiptKey() : _receiptKey; }

// Ids run T1, T2, T3 for the life of the object. Initialize does not restart the count, so a new
// id cannot collide with a transaction still open or pending.
std::string RecordingPurchaseService::NewTransactionId() {
    _lastTransactionId = std::to_string(_nextTransaction++);
    _lastTransactionId.insert(0, 1, 'T');
    return _lastTransactionId;
}

void RecordingPurchaseService::Queue(std::function<void(PurchaseListener&)> deliver) {
    _answers.push_back({Engine::Time::frameCount(), std::move(deliver)});
}

void RecordingPurchaseService::QueueInitialized() {
    std::vector<PurchaseProduct> products;
    for (const ProductDefinition& definition : _definitions) {
        auto it = _products.find(definition.id);
        if (it != _products.end()) {
            products.push_back(it->second);
            // The type the app declared wins over the one stored with SetProduct.
            products.back().type = definition.type;
            continue;
        }
        products.push_back({definition.id, definition.type, true, "$0.99", 0.99, "USD", definition.id});
    }
    Queue([this, products](PurchaseListener& listener) {
        // The flag is raised at delivery, so a purchase started before that fails as
        // PurchasingUnavailable. It is raised before the listener runs, so a purchase may be
        // started from inside OnInitialized.
        _initialized = true;
        listener.OnInitialized(products);
    });
    // Every transaction left open is offered again once the app is ready to hear it.
    for (const auto& [transaction, product] : _open) QueueCompletion(transaction, product);
}

// The receipt is made when the answer is queued, not when it is delivered, so a key changed in
// between does not affect it.
void RecordingPurchaseService::QueueCompletion(const std::string& transactionId, const std::string& productId, bool forged) {
    PurchaseCompletion completion{productId, transactionId,
                                  MakeReceipt(forged ? std::string("not the service's key") : Key(), transactionId, productId)};
    Queue([completion](PurchaseListener& listener) { listener.OnPurchaseCompleted(completion); });
}

void RecordingPurchaseService::Initialize(const std::vector<ProductDefinition>& products, PurchaseListener* listener) {
    _initializations.push_back(products);
    _definitions = products;
    _listener = listener;
    _initialized = false;
    _initializationDeferred = false;
    // Answers meant for the previous session must not reach the new listener. Completions dropped
    // here are not lost: their transactions remain in _open, and a successful initialisation
    // offers them again.
    _answers.clear();
    ScriptedInitialization next{InitializationScript::AtOnce, InitializationFailureReason::PurchasingUnavailable};
    if (!_initializationScripts.empty()) {
        next = _initializationScripts.front();
        _initializationScripts.pop_front();
    }
    switch (next.script) {
        case InitializationScript::AtOnce: QueueInitialized(); break;
        case InitializationScript::Deferred: _initializationDeferred = true; break;
        case InitializationScript::Fail:
            Queue([reason = next.reason](PurchaseListener& l) { l.OnInitializeFailed(reason); });
            break;
    }
}

void RecordingPurchaseService::CompleteInitialization() {
    if (!_initializationDeferred) return;
    _initializationDeferred = false;
    QueueInitialized();
}

void RecordingPurchaseService::Disconnect(const PurchaseListener* listener) {
    // A late call from a listener that another Initialize has already replaced must not cut off
    // the new one.
    if (listener != _listener) return;
    _listener = nullptr;
    _initialized = false;
    _initializationDeferred = false;
    _answers.clear();
}

void RecordingPurchaseService::InitiatePurchase(const std::string& productId) {
    _purchaseRequests.push_back(productId);
    if (!_initialized) {
        // No script is consumed here, so a scripted outcome waits for the first purchase made
        // after initialisation.
        Queue([productId](PurchaseListener& l) { l.OnPurchaseFailed(productId, PurchaseFailureReason::PurchasingUnavailable); });
        return;
    }
    Scripted next{PurchaseScript::Succeed, PurchaseFailureReason::Unknown};
    if (!_purchaseScripts.empty()) {
        next = _purchaseScripts.front();
        _purchaseScripts.pop_front();
    }
    switch (next.script) {
        case PurchaseScript::Succeed:
        case PurchaseScript::DuplicateCompletion:
        case PurchaseScript::ForgedReceipt: {
            const std::string transaction = NewTransactionId();
            _open[transaction] = productId;
            const bool forged = next.script == PurchaseScript::ForgedReceipt;
            QueueCompletion(transaction, productId, forged);
            if (next.script == PurchaseScript::DuplicateCompletion) QueueCompletion(transaction, productId);
            break;
        }
        // Nothing is queued: the entry in _open is the whole effect, and the next successful
        // initialisation delivers it as a completion.
        case PurchaseScript::Unfinished: _open[NewTransactionId()] = productId; break;
        case PurchaseScript::Cancel:
            Queue([productId](PurchaseListener& l) { l.OnPurchaseFailed(productId, PurchaseFailureReason::UserCancelled); });
            break;
        case PurchaseScript::Fail:
            Queue([productId, reason = next.reason](PurchaseListener& l) { l.OnPurchaseFailed(productId, reason); });
            break;
        case PurchaseScript::PendingThenSettle: {
            const std::string transaction = NewTransactionId();
            _pending[transaction] = productId;
            Queue([productId, transaction](PurchaseListener& l) { l.OnPurchasePending(productId, transaction); });
            break;
        }
    }
}

bool RecordingPurchaseService::SettlePending(const std::string& transactionId) {
    auto it = _pending.find(transactionId);
    if (it == _pending.end()) return false;
    // Copied because erasing the entry ends the life of the string it refers to.
    const std::string product = it->second;
    _pending.erase(it);
    _open[transactionId] = product;
    QueueCompletion(transactionId, product);
    return true;
}

void RecordingPurchaseService::ConfirmPendingPurchase(const std::string& transactionId) {
    _confirmations.push_back(transactionId);
    _open.erase(transactionId);
}

void RecordingPurchaseService::DispatchAnswers() {
    // An answer queued in frame 10 goes out in frame 11 at the earliest. The loop tests the
    // listener on each round because a callback may call Disconnect.
    const int frame = Engine::Time::frameCount();
    // An answer may lead to a new call (and so a new answer): that one waits for a later frame.
    while (!_answers.empty() && _answers.front().frame < frame && _listener) {
        // Taken off the queue before it runs, because the callback may call Initialize or
        // Disconnect, which clear the queue.
        Answer answer = std::move(_answers.front());
        _answers.pop_front();
        answer.deliver(*_listener);
    }
}

}  // namespace Platform
