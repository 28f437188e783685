/*
 * Carries a purchase from the payment service to a grant. StartPurchase fills the single waiting
 * slot (product, quantity, callback), and the service later answers with a failure, a pending
 * notice or a completion, which are matched to that slot by product id. A completion passes the
 * validator, then the already-granted check, and then goes either to the waiting callback or to
 * the store's fulfiller. Confirm comes last on each path, because a confirmed transaction is
 * closed for the service while an unconfirmed one can be offered again.
 */
#include "store/iap/iap.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "game/state/store_types/product_catalog.hpp"
#include "services/analytics/kestrova_analystics.hpp"

namespace {
// A function-local static is built on first use, so a validator can be installed during static
// initialisation of another source.
std::shared_ptr<const Store::IReceiptValidator>& InstalledValidator() {
    static std::shared_ptr<const Store::IReceiptValidator> validator;
    return validator;
}
}  // namespace

Engine::Event<bool>& IAP::Changed() {
    static Engine::Event<bool> event;
    return event;
}
Engine::Event<const std::string&>& IAP::TransactionSuccessed() {
    static Engine::Event<const std::string&> event;
    return event;
}
Engine::Event<const std::string&>& IAP::TransactionFailed() {
    static Engine::Event<const std::string&> event;
    return event;
}

void IAP::SetReceiptValidator(std::shared_ptr<const Store::IReceiptValidator> validator) {
    InstalledValidator() = std::move(validator);
}

// The reference is to the installed object itself, so it must not be kept across a
// SetReceiptValidator call, which may destroy that object.
const Store::IReceiptValidator& IAP::Validator() {
    static const Store::SignedReceiptValidator signature;
    const auto& installed = InstalledValidator();
    return installed ? *installed : signature;
}

Store::IPurchaseFulfiller* IAP::Fulfiller() {
    // Never brings a hub up: without one there is nobody to grant to.
    if (!App::IsVaild()) return nullptr;
    // The cast also gives null when the store does not implement the fulfiller interface; callers
    // treat that like having no store.
    return dynamic_cast<Store::IPurchaseFulfiller*>(App::Store());
}

void IAP::Awake() {
    AutoCreateManager<IAP>::Awake();
    Initialize();
}

void IAP::Update() { Platform::CurrentPurchaseService().DispatchAnswers(); }

// The service holds this object as its listener, so it is disconnected before the base class tears
// the manager down.
void IAP::OnDestroy() {
    Platform::CurrentPurchaseService().Disconnect(this);
    AutoCreateManager<IAP>::OnDestroy();
}

void IAP::Initialize() {
    // A failed attempt clears _initialing and leaves _initialized false, so a later call gets past
    // this check and tries again.
    if (_initialized || _initialing) return;
    // Set before the service is called, so an answer arriving within that call would not have its
    // reset of the flag overwritten.
    _initialing = true;
    std::vector<Platform::ProductDefinition> definitions;
    for (const Store::ProductCatalogItem& item : Store::ProductCatalog::Shipped().allProducts())
        definitions.push_back({item.id, item.type});
    Platform::CurrentPurchaseService().Initialize(definitions, this);
}

void IAP::OnInitialized(const std::vector<Platform::PurchaseProduct>& products) {
    // The products are stored before the event is raised, so a handler of Changed can already look
    // them up.
    _products = products;
    _initialized = true;
    _initialing = false;
    Changed().Invoke(true);
}

void IAP::OnInitializeFailed(Platform::InitializationFailureReason reason) {
    _initialing = false;
    Engine::Debug::Log("IAP initialisation failed: " + std::string(Platform::ToString(reason)));
    Changed().Invoke(false);
}

std::optional<Platform::PurchaseProduct> IAP::FindProduct(const std::string& id) const {
    auto it = std::find_if(_products.begin(), _products.end(), [&id](const auto& p) { return p.id == id; });
    if (it == _products.end()) return std::nullopt;
    return *it;
}

// For an id the service did not list, the answer carries just the id, which lets logging and
// analytics go on without a null case.
Platform::PurchaseProduct IAP::ProductFacts(const std::string& id) const {
    if (auto product = FindProduct(id)) return *product;
    Platform::PurchaseProduct unknown;
    unknown.id = id;
    return unknown;
}

std::optional<Platform::PurchaseProduct> IAP::GetProductById(const std::string& id) {
    IAP* iap = Get();
    if (!iap) return std::nullopt;
    if (!iap->_initialized) {
        iap->Initialize();
        return std::nullopt;
    }
    return iap->FindProduct(id);
}

void IAP::Buy(const std::string& productId, BuyResultCallback result, int quantity) {
    IAP* iap = Get();
    if (!iap) {
        if (result) result(BuyResult::ErrorProductList);
        return;
    }
    iap->StartPurchase(productId, std::move(result), quantity);
}

// Both refusals answer the new caller alone and leave the slot of a running purchase untouched.
void IAP::StartPurchase(const std::string& productId, BuyResultCallback result, int quantity) {
    if (!_initialized) {
        if (result) result(BuyResult::ErrorProductList);
        return;
    }
    if (_purchaseInProgress) {
        if (result) result(BuyResult::Error);
        return;
    }
    // The slot is filled before the service is called, because the answers are recognised by
    // comparing their product id with _pendingProduct.
    _purchaseInProgress = true;
    _buyResult = std::move(result);
    _pendingProduct = productId;
    _pendingQuantity = quantity;
    Platform::CurrentPurchaseService().InitiatePurchase(productId);
    KestrovaAnalystics::PurchaseIapStart(productId);
}

void IAP::BuyCallBack(BuyResult result) {
    // Moved out before it is called, so the callback may start another purchase and store its own
    // callback here. For that to work, the answer handlers clear _purchaseInProgress before they
    // call this.
    BuyResultCallback callback = std::move(_buyResult);
    _buyResult = nullptr;
    if (result == BuyResult::Succeeded && App::IsVaild()) {
        if (Hub::IAdsControl* ads = App::Ads()) ads->SetPayingUser(true);
    }
    if (callback) callback(result);
}

void IAP::Confirm(const std::string& transactionId) {
    Platform::CurrentPurchaseService().ConfirmPendingPurchase(transactionId);
}

void IAP::OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason) {
    // A failure of another product leaves the waiting buy alone, but it is still logged and
    // announced.
    const bool waiting = _purchaseInProgress && productId == _pendingProduct;
    if (waiting) _purchaseInProgress = false;
    if (waiting && _buyResult)
        BuyCallBack(reason == Platform::PurchaseFailureReason::UserCancelled ? BuyResult::Cancelled : BuyResult::Error);
    KestrovaAnalystics::PurchaseIapFailed(productId, std::string(Platform::ToString(reason)));
    TransactionFailed().Invoke(productId);
    Engine::Debug::Log("Buy product " + ProductFacts(productId).localizedTitle + " failed with:" +
                       std::string(Platform::ToString(reason)));
}

void IAP::OnPurchasePending(const std::string& productId, const std::string& transactionId) {
    if (!_purchaseInProgress || productId != _pendingProduct) return;
    _purchaseInProgress = false;
    // Pending frees the slot for the next purchase, so the quantity moves under the transaction
    // id: a buy of 3 that settles later in this run is found there and granted as 3.
    _settlingQuantities[transactionId] = _pendingQuantity;
    Engine::Debug::Log("Buy product " + productId + " is pending as " + transactionId);
    BuyCallBack(BuyResult::Pending);
}

void IAP::OnPurchaseCompleted(const Platform::PurchaseCompletion& completion) {
    const bool waiting = _purchaseInProgress && completion.productId == _pendingProduct;
    if (!Validator().Validate(completion)) {
        // Left open: a forged completion is never granted, and a genuine one the check could not confirm
        // now is offered again at the next start.
        Engine::Debug::LogWarning("A purchase of " + completion.productId +
                                  " came with a receipt that does not check; nothing is granted");
        KestrovaAnalystics::PurchaseIapFailed(completion.productId,
                                              std::string(Platform::ToString(Platform::PurchaseFailureReason::SignatureInvalid)));
        // Only the buy of this very product is ended with an error; a rejected receipt for another
        // product leaves it waiting.
        if (waiting) {
            _purchaseInProgress = false;
            BuyCallBack(BuyResult::Error);
        }
        return;
    }
    Store::IPurchaseFulfiller* fulfiller = Fulfiller();
    if (fulfiller && fulfiller->IsGranted(completion.transactionId)) {
        // Delivered again after its grant: it only needs closing.
        Confirm(completion.transactionId);
        return;
    }
    const Platform::PurchaseProduct product = ProductFacts(completion.productId);
    // A waiting buy without a callback has nobody to grant it, so it goes on to the unclaimed path
    // below.
    if (waiting && _buyResult) {
        _purchaseInProgress = false;
        KestrovaAnalystics::PurchaseIapSucceed(product);
        TransactionSuccessed().Invoke(completion.productId);
        // Set just for the duration of the callback, so the code granting the purchase can read
        // the id through CompletingTransactionId and record it.
        _completingTransaction = completion.transactionId;
        BuyCallBack(BuyResult::Succeeded);
        _completingTransaction.clear();
        // Looked up again because the callback ran outside code, after which the earlier pointer
        // may no longer hold.
        fulfiller = Fulfiller();
        // Both conditions are needed: a grant that was made but not saved would be lost in a crash
        // if the service had already closed the transaction.
        if (fulfiller && fulfiller->IsGranted(completion.transactionId) && fulfiller->LastGrantSaved())
            Confirm(completion.transactionId);
        return;
    }
    if (waiting) _purchaseInProgress = false;
    // A transaction with no pending entry counts as one unit.
    int quantity = 1;
    if (auto it = _settlingQuantities.find(completion.transactionId); it != _settlingQuantities.end()) {
        quantity = it->second;
        _settlingQuantities.erase(it);
    }
    // With nobody to grant to, the transaction stays unconfirmed.
    if (!fulfiller) return;
    if (App::IsVaild()) {
        if (Hub::IAdsControl* ads = App::Ads()) ads->SetPayingUser(true);
    }
    // A grant that was not stored stops here, so neither the success event nor the confirmation is
    // sent for it.
    if (!fulfiller->GrantUnclaimed(completion.productId, completion.transactionId, quantity)) return;
    KestrovaAnalystics::PurchaseIapSucceed(product);
    TransactionSuccessed().Invoke(completion.productId);
    Confirm(completion.transactionId);
}
