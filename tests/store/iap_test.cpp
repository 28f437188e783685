// Real money through the purchase bridge and the recording payment service.
#include <gtest/gtest.h>

#include "engine/content/memory_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/text.hpp"
#include "store/iap/iap_processing.hpp"
#include "tests/store/store_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace StoreTests {

using Platform::RecordingPurchaseService;
using Store::BuyResult;
using Store::Currency;
using Script = RecordingPurchaseService::PurchaseScript;

class IapTest : public StoreTest {
protected:
    // A registered pack sold for the catalogue's small hard-currency product.
    TestItem& Pack(const std::string& id = "hard_pack") {
        TestItem& item = Item(id);
        item.product = kProduct;
        return item;
    }
    // The bridge made and its initialisation answered.
    IAP* Ready() {
        IAP* iap = IAP::Get();
        TestSupport::Driver::StepFrames(2);
        EXPECT_TRUE(iap->Initialized());
        return iap;
    }
    static void Frames(int count = 2) { TestSupport::Driver::StepFrames(count); }
    static bool Paying() { return App::Ads()->PayingUser(); }
    int Count(const std::string& eventId) const { return analytics->Count(eventId); }
};

TEST_F(IapTest, ABuyBeforeTheInitialisationAnswersAtOnceAndStartsNothing) {
    service->ScriptNextInitialization(RecordingPurchaseService::InitializationScript::Deferred);
    IAP* iap = IAP::Get();
    ASSERT_TRUE(iap->Initializing());
    std::optional<IAP::BuyResult> answer;
    IAP::Buy(kProduct, [&](IAP::BuyResult r) { answer = r; }, 1);
    EXPECT_EQ(answer, IAP::BuyResult::ErrorProductList);
    TestItem& pack = Pack();
    std::optional<BuyResult> last;
    store->Buy(&pack, Into(last), Currency::Iap, 1);
    EXPECT_EQ(last, BuyResult::FailedIap);
    EXPECT_TRUE(service->PurchaseRequests().empty());
    EXPECT_EQ(pack.applied, 0);
}

TEST_F(IapTest, ALookupBeforeTheInitialisationStartsItOnceAndFindsTheProductAfterwards) {
    EXPECT_EQ(IAP::GetProductById(kProduct), std::nullopt);
    EXPECT_EQ(IAP::GetProductById(kProduct), std::nullopt);
    ASSERT_EQ(service->Initializations().size(), 1u) << "one initialisation however often it is asked";
    const auto& catalogue = Store::ProductCatalog::Shipped().allProducts();
    ASSERT_EQ(service->Initializations()[0].size(), catalogue.size()) << "every product of the shipped catalogue";
    EXPECT_EQ(service->Initializations()[0][0].id, catalogue[0].id);
    Frames();
    auto product = IAP::GetProductById(kProduct);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->localizedPriceString, "$0.99");
    EXPECT_EQ(IAP::GetProductById("not.in.the.catalogue"), std::nullopt);
}

TEST_F(IapTest, AFailedInitialisationIsReportedAndTheNextLookupTriesAgain) {
    service->ScriptNextInitialization(RecordingPurchaseService::InitializationScript::Fail);
    std::vector<bool> changes;
    auto c = IAP::Changed().Subscribe([&](bool ok) { changes.push_back(ok); });
    IAP* iap = IAP::Get();
    Frames();
    EXPECT_FALSE(iap->Initialized());
    EXPECT_FALSE(iap->Initializing());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(IAP::GetProductById(kProduct), std::nullopt);
    EXPECT_EQ(service->Initializations().size(), 2u);
    Frames();
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(IAP::GetProductById(kProduct));
}

TEST_F(IapTest, ASuccessfulPurchaseGrantsOnceMarksThePlayerPayingSavesAndOnlyThenClosesTheTransaction) {
    TestItem& pack = Pack();
    Ready();
    std::vector<std::string> bought;
    auto c = store->ItemBought.Subscribe([&](Store::IBuyable* item, int quantity, Currency currency) {
        bought.push_back(item->UniqueId() + " x" + std::to_string(quantity) + " " + std::to_string(static_cast<int>(currency)));
    });
    std::optional<BuyResult> last;
    bool closedWhenTold = true;
    store->Buy(&pack, [&](BuyResult r) {
        last = r;
        closedWhenTold = !service->Confirmations().empty();
    }, Currency::Iap, 2);
    EXPECT_EQ(last, std::nullopt) << "the answer waits for the payment service";
    EXPECT_FALSE(Paying());
    const int savesBefore = store->SavesRequested();
    Frames();
    EXPECT_EQ(last, BuyResult::Succeeded);
    EXPECT_EQ(service->PurchaseRequests(), std::vector<std::string>{kProduct}) << "one platform purchase for quantity 2";
    EXPECT_EQ(pack.applied, 2);
    EXPECT_EQ(bought, (std::vector<std::string>{"hard_pack x2 0"}));
    EXPECT_TRUE(Paying());
    EXPECT_EQ(store->SavesRequested(), savesBefore + 1);
    EXPECT_FALSE(closedWhenTold) << "the transaction is closed after the grant is saved";
    EXPECT_EQ(service->Confirmations(), std::vector<std::string>{service->LastTransactionId()});
    EXPECT_TRUE(store->IsGranted(service->LastTransactionId()));
    EXPECT_TRUE(service->OpenTransactions().empty());
    EXPECT_EQ(Count("IAP_01_Buy"), 1);
    EXPECT_EQ(Count("IAP_02_Succeed"), 1);
    EXPECT_EQ(Count("BuyItem"), 0) << "the bridge reports real-money purchases itself";
    const auto& succeed = analytics->Events().back();
    EXPECT_EQ(succeed.parameters.at("ItemId"), kProduct);
    EXPECT_EQ(succeed.parameters.at("Currency"), "USD");
}

TEST_F(IapTest, ADuplicateCompletionGrantsNothing) {
    TestItem& pack = Pack();
    Ready();
    service->ScriptNextPurchase(Script::DuplicateCompletion);
    int results = 0;
    store->Buy(&pack, [&](BuyResult) { ++results; }, Currency::Iap, 1);
    Frames(3);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(pack.applied, 1);
    EXPECT_EQ(Count("IAP_02_Succeed"), 1);
}

TEST_F(IapTest, ASecondBuyWhileOneRunsIsRefusedAndTheFirstKeepsItsCallback) {
    Ready();
    std::vector<std::string> answers;
    IAP::Buy(kProduct, [&](IAP::BuyResult r) { answers.push_back("first " + System::EnumToString(r)); }, 1);
    IAP::Buy("kestrova.hard.medium", [&](IAP::BuyResult r) { answers.push_back("second " + System::EnumToString(r)); }, 1);
    EXPECT_EQ(answers, std::vector<std::string>{"second Error"});
    Frames();
    EXPECT_EQ(answers, (std::vector<std::string>{"second Error", "first Succeeded"}));
    EXPECT_EQ(service->PurchaseRequests(), std::vector<std::string>{kProduct});
}

TEST_F(IapTest, ACancelAnswersCancelledAndTheNextBuyStarts) {
    TestItem& pack = Pack();
    Ready();
    service->ScriptNextPurchase(Script::Cancel);
    std::optional<IAP::BuyResult> answer;
    IAP::Buy(kProduct, [&](IAP::BuyResult r) { answer = r; }, 1);
    Frames();
    EXPECT_EQ(answer, IAP::BuyResult::Cancelled);
    ASSERT_EQ(Count("IAP_02_Failed"), 1);
    EXPECT_EQ(analytics->Events().back().parameters.at("Reason"), "UserCancelled");

    service->ScriptNextPurchase(Script::Fail, Platform::PurchaseFailureReason::PaymentDeclined);
    std::optional<BuyResult> last;
    const int savesBefore = store->SavesRequested();
    store->Buy(&pack, Into(last), Currency::Iap, 1);
    EXPECT_EQ(service->PurchaseRequests().size(), 2u) << "the cancel ended the first purchase";
    Frames();
    EXPECT_EQ(last, BuyResult::FailedIap);
    EXPECT_EQ(pack.applied, 0);
    EXPECT_FALSE(Paying());
    EXPECT_EQ(store->SavesRequested(), savesBefore + 1) << "a failure is saved too";
    EXPECT_EQ(analytics->Events().back().parameters.at("Reason"), "PaymentDeclined");
}

TEST_F(IapTest, ACompletionWhoseReceiptDoesNotCheckGrantsNothing) {
    TestItem& pack = Pack();
    Ready();
    service->ScriptNextPurchase(Script::ForgedReceipt);
    TestSupport::ExpectWarning("receipt that does not check");
    std::optional<BuyResult> last;
    store->Buy(&pack, Into(last), Currency::Iap, 1);
    Frames();
    EXPECT_EQ(last, BuyResult::FailedIap);
    EXPECT_EQ(pack.applied, 0);
    EXPECT_FALSE(Paying());
    EXPECT_TRUE(service->Confirmations().empty());
    EXPECT_EQ(Count("IAP_02_Succeed"), 0);
}

TEST_F(IapTest, RealMoneyForAnItemWithoutAProductIsRefusedWithoutTheBridge) {
    TestItem& plain = Item("no_product");
    plain.product = "not.in.the.catalogue";
    Ready();
    std::optional<BuyResult> last;
    store->Buy(&plain, Into(last), Currency::Iap, 1);
    EXPECT_EQ(last, BuyResult::FailedIAPNotAvailable);
    EXPECT_TRUE(service->PurchaseRequests().empty());
}

TEST_F(IapTest, APendingPaymentAnswersPendingAndIsGrantedOnceWhenItSettles) {
    TestItem& pack = Pack();
    Ready();
    service->ScriptNextPurchase(Script::PendingThenSettle);
    std::optional<IAP::BuyResult> answer;
    IAP::Buy(kProduct, [&](IAP::BuyResult r) { answer = r; }, 1);
    Frames();
    EXPECT_EQ(answer, IAP::BuyResult::Pending);

    service->ScriptNextPurchase(Script::PendingThenSettle);
    std::optional<BuyResult> last;
    store->Buy(&pack, Into(last), Currency::Iap, 3);
    Frames();
    EXPECT_EQ(last, BuyResult::FailedIap);
    EXPECT_EQ(pack.applied, 0);
    std::vector<Currency> bought;
    auto c = store->ItemBought.Subscribe([&](Store::IBuyable*, int, Currency currency) { bought.push_back(currency); });
    const std::string settled = service->LastTransactionId();
    ASSERT_TRUE(service->SettlePending(settled));
    Frames();
    EXPECT_EQ(pack.applied, 3) << "the quantity of the pending buy";
    EXPECT_EQ(bought, std::vector<Currency>{Currency::Iap});
    EXPECT_TRUE(Paying());
    EXPECT_TRUE(store->IsGranted(settled));
    EXPECT_EQ(service->Confirmations(), std::vector<std::string>{settled});
}

TEST_F(IapTest, ATransactionUnfinishedWhenTheGameClosedIsGrantedOnceAtTheNextStartAndClosed) {
    TestItem& pack = Pack();
    Ready();
    service->ScriptNextPurchase(Script::Unfinished);
    std::optional<BuyResult> last;
    store->Buy(&pack, Into(last), Currency::Iap, 1);
    Frames();
    EXPECT_EQ(last, std::nullopt) << "paid, but the game closes before the answer";
    const std::string open = service->LastTransactionId();
    ASSERT_EQ(service->OpenTransactions().count(open), 1u);

    auto restart = [&] {
        RestartEngineOn(dataDir());
        ASSERT_NE(App::Instance(), nullptr);
        store = dynamic_cast<Store::Store*>(App::Store());
        ASSERT_NE(store, nullptr);
        store->Register(pack);  // the profile registers its items as the hub comes up
        Ready();
    };
    restart();
    EXPECT_EQ(pack.applied, 1);
    EXPECT_TRUE(App::Ads()->PayingUser());
    EXPECT_EQ(service->Confirmations(), std::vector<std::string>{open});
    EXPECT_TRUE(service->OpenTransactions().empty());

    restart();
    EXPECT_EQ(pack.applied, 1) << "closed: not offered again";
    EXPECT_TRUE(store->IsGranted(open)) << "and its grant is remembered";
}

TEST_F(IapTest, TheProcessingOverlayShowsItsIndicatorOrAnUpperCaseMessage) {
    auto source = std::make_shared<Engine::MemorySource>("overlay test content");
    source->Set("scenes/Overlay.json", R"({"objects": [{"id": "root", "name": "Processing", "rect": true, "active": false,
        "components": [{"type": "IapProcessing", "fields": {"_purchaseMessage": "#message:Engine.UI.Text",
            "_processingLable": "#label:Engine.UI.Text", "_iOSLoading": "#ios", "_androidLoading": "#android"}}],
        "children": [{"id": "message", "name": "Message", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
                     {"id": "label", "name": "Label", "rect": true, "components": [{"type": "Engine.UI.Text"}]},
                     {"id": "ios", "name": "IOS", "rect": true},
                     {"id": "android", "name": "Android", "rect": true, "active": false}]}]})");
    Engine::Content::AddSource(source, 10);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Overlay"));
    IapProcessing* overlay = Engine::FindObjectOfType<IapProcessing>(true);
    ASSERT_NE(overlay, nullptr);
    Engine::GameObject* root = overlay->gameObject();
    auto child = [root](const char* name) { return root->transform()->Find(name)->gameObject(); };

    overlay->ShowProcessing();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(child("Android")->activeSelf());
    EXPECT_FALSE(child("IOS")->activeSelf());
    EXPECT_TRUE(child("Label")->activeSelf());
    EXPECT_FALSE(child("Message")->activeSelf());
    overlay->ShowIadMessage("done");
    EXPECT_EQ(child("Message")->GetComponent<Engine::UI::Text>()->text(), "DONE");
    EXPECT_TRUE(child("Message")->activeSelf());
    EXPECT_FALSE(child("Android")->activeSelf());
    EXPECT_FALSE(child("Label")->activeSelf());
    overlay->CloseMessage();
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace StoreTests
