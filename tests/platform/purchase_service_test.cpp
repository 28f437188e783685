// The payment service's receipts and its recording stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/purchases/receipt.hpp"
#include "platform/purchases/recording_purchase_service.hpp"
#include "tests/support/engine_driver.hpp"

namespace PlatformTests {

using Platform::RecordingPurchaseService;
using Script = RecordingPurchaseService::PurchaseScript;

// Starts from one receipt that checks, then changes a single input at a time, so each refusal can
// be put down to the key, the transaction, the product or the signature.
TEST(ReceiptTest, OnlyAReceiptSignedWithTheKeyForThisTransactionAndProductChecks) {
    const std::string key = "the service's key";
    const std::string receipt = Platform::MakeReceipt(key, "T1", "pack");
    EXPECT_TRUE(Platform::ReceiptChecks(key, receipt, "T1", "pack"));
    EXPECT_FALSE(Platform::ReceiptChecks("another key", receipt, "T1", "pack"));
    EXPECT_FALSE(Platform::ReceiptChecks(key, receipt, "T2", "pack")) << "another transaction";
    EXPECT_FALSE(Platform::ReceiptChecks(key, receipt, "T1", "bigger.pack")) << "another product";
    // The receipt is made with the same empty key it is checked with, so the signatures would
    // agree; an empty key has to be refused by itself.
    EXPECT_FALSE(Platform::ReceiptChecks("", Platform::MakeReceipt("", "T1", "pack"), "T1", "pack")) << "no key, no trust";
    EXPECT_FALSE(Platform::ReceiptChecks(key, "not json", "T1", "pack"));
    // The signature binds the pair: moving the separator does not keep it.
    EXPECT_NE(Platform::ReceiptSignature(key, "T1\npack", ""), Platform::ReceiptSignature(key, "T1", "pack\n"));
    auto fields = Platform::ReadReceipt(receipt);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->signature.size(), 64u);
    auto tampered = *fields;
    // Swaps the first character for another one, a for b and anything else for a, so the signature
    // is sure to differ while its length stays the same.
    tampered.signature[0] = tampered.signature[0] == 'a' ? 'b' : 'a';
    EXPECT_FALSE(Platform::ReceiptChecks(key, R"({"TransactionID": "T1", "ProductId": "pack", "Signature": ")" +
                                                 tampered.signature + "\"}",
                                         "T1", "pack"));
}

// Writes every answer as one line, so tests can compare content and order together. Receipts go
// into a list of their own because their text is long and is checked by signature instead.
class Listener : public Platform::PurchaseListener {
public:
    void OnInitialized(const std::vector<Platform::PurchaseProduct>& products) override {
        lines.push_back("initialized " + std::to_string(products.size()));
    }
    void OnInitializeFailed(Platform::InitializationFailureReason reason) override {
        lines.push_back("initialize failed " + std::string(Platform::ToString(reason)));
    }
    void OnPurchaseCompleted(const Platform::PurchaseCompletion& c) override {
        lines.push_back("completed " + c.productId + " " + c.transactionId);
        receipts.push_back(c.receipt);
    }
    void OnPurchaseFailed(const std::string& productId, Platform::PurchaseFailureReason reason) override {
        lines.push_back("failed " + productId + " " + std::string(Platform::ToString(reason)));
    }
    void OnPurchasePending(const std::string& productId, const std::string& transactionId) override {
        lines.push_back("pending " + productId + " " + transactionId);
    }
    std::vector<std::string> lines, receipts;
};

class RecordingPurchaseServiceTest : public TestSupport::EngineTest {
protected:
    using Lines = std::vector<std::string>;
    // Answers come only in a frame after the call.
    Lines Frame() {
        // Empties the lines first, so the result holds only what this call delivers. Receipts are
        // kept, which is why tests read the latest one with back().
        listener.lines.clear();
        // This dispatch comes before the step, so answers caused in the current frame must wait
        // for the one after it. It still delivers anything left from an earlier frame.
        service.DispatchAnswers();
        Engine::Step(TestSupport::Driver::kFrame);
        service.DispatchAnswers();
        return listener.lines;
    }
    const std::vector<Platform::ProductDefinition> products{{"pack", Platform::ProductType::Consumable},
                                                            {"noads", Platform::ProductType::NonConsumable}};
    // The key given here signs the receipts, so the tests must pass the same text to
    // ReceiptChecks.
    RecordingPurchaseService service{"key"};
    Listener listener;
};

TEST_F(RecordingPurchaseServiceTest, AnswersArriveInALaterFrameAndEveryRequestIsRecorded) {
    service.Initialize(products, &listener);
    service.DispatchAnswers();
    EXPECT_TRUE(listener.lines.empty()) << "not in the frame of the call";
    // The number is the count of products handed over, both entries of the list above.
    EXPECT_EQ(Frame(), Lines{"initialized 2"});
    service.InitiatePurchase("pack");
    EXPECT_EQ(Frame(), Lines{"completed pack T1"});
    // Without a script a purchase completes with a valid receipt, and the first transaction is
    // called T1.
    EXPECT_TRUE(Platform::ReceiptChecks("key", listener.receipts.back(), "T1", "pack"));
    // A script applies to the next purchase only, so it has to be set before the request.
    service.ScriptNextPurchase(Script::Cancel);
    service.InitiatePurchase("noads");
    EXPECT_EQ(Frame(), Lines{"failed noads UserCancelled"});
    // Records requests and not successes, so the cancelled one is listed too.
    EXPECT_EQ(service.PurchaseRequests(), (Lines{"pack", "noads"}));
    EXPECT_EQ(service.Initializations().size(), 1u);
    // Confirming closes T1. The cancelled purchase opened no transaction, so none is left.
    service.ConfirmPendingPurchase("T1");
    EXPECT_EQ(service.Confirmations(), Lines{"T1"});
    EXPECT_TRUE(service.OpenTransactions().empty());
}

TEST_F(RecordingPurchaseServiceTest, OpenTransactionsAreOfferedAgainAtTheNextInitialisationUntilConfirmed) {
    service.Initialize(products, &listener);
    Frame();
    // The first purchase takes the number T1 but gives no answer, so the frame below reports only
    // T2. Both are now open, one never reported and one never confirmed.
    service.ScriptNextPurchase(Script::Unfinished);
    service.InitiatePurchase("pack");
    service.InitiatePurchase("pack");  // completed, never confirmed
    EXPECT_EQ(Frame(), Lines{"completed pack T2"});
    // A new listener takes the place of the old one, as after a restart of the game, while the
    // service keeps its open transactions.
    service.Disconnect(&listener);
    Listener next;
    service.Initialize(products, &next);
    Engine::Step(TestSupport::Driver::kFrame);
    service.DispatchAnswers();
    // The initialisation is reported first and the open transactions follow in the order they were
    // made, so a listener knows the products before it has to deal with old purchases.
    EXPECT_EQ(next.lines, (Lines{"initialized 2", "completed pack T1", "completed pack T2"}));
    service.ConfirmPendingPurchase("T1");
    service.ConfirmPendingPurchase("T2");
    service.Initialize(products, &next);
    // Clearing after the call loses nothing, since its answers wait for the next frame. With both
    // transactions confirmed, only the initialisation itself is reported.
    next.lines.clear();
    Engine::Step(TestSupport::Driver::kFrame);
    service.DispatchAnswers();
    EXPECT_EQ(next.lines, Lines{"initialized 2"});
}

TEST_F(RecordingPurchaseServiceTest, InitialisationsAndPaymentsFollowTheirScripts) {
    service.ScriptNextInitialization(RecordingPurchaseService::InitializationScript::Fail,
                                     Platform::InitializationFailureReason::NoProductsAvailable);
    service.Initialize(products, &listener);
    EXPECT_EQ(Frame(), Lines{"initialize failed NoProductsAvailable"});
    // The purchase is refused because the initialisation failed, and it uses up no number: the
    // first real one below is still T1.
    service.InitiatePurchase("pack");
    EXPECT_EQ(Frame(), Lines{"failed pack PurchasingUnavailable"}) << "nothing is sold before an initialisation";

    service.ScriptNextInitialization(RecordingPurchaseService::InitializationScript::Deferred);
    service.Initialize(products, &listener);
    EXPECT_EQ(Frame(), Lines{});
    // A deferred initialisation stays silent however many frames pass, until this call releases
    // it; the answer then takes a frame like any other.
    service.CompleteInitialization();
    EXPECT_EQ(Frame(), Lines{"initialized 2"});

    // Scripts queue up and are used one per purchase in this order, so the three purchases below
    // must stay in step with them.
    service.ScriptNextPurchase(Script::PendingThenSettle);
    service.ScriptNextPurchase(Script::DuplicateCompletion);
    service.ScriptNextPurchase(Script::ForgedReceipt);
    service.InitiatePurchase("pack");
    EXPECT_EQ(Frame(), Lines{"pending pack T1"});
    // Settling an unknown transaction returns false and must not touch T1, which is still pending.
    EXPECT_FALSE(service.SettlePending("T9"));
    ASSERT_TRUE(service.SettlePending("T1"));
    EXPECT_EQ(Frame(), Lines{"completed pack T1"});
    service.InitiatePurchase("pack");
    // The same transaction is reported twice, so a listener has to tell repeats apart by the
    // transaction id.
    EXPECT_EQ(Frame(), (Lines{"completed pack T2", "completed pack T2"}));
    service.InitiatePurchase("pack");
    // A forged receipt arrives as an ordinary completion. Only checking the receipt reveals it, so
    // the event alone is no proof of payment.
    EXPECT_EQ(Frame(), Lines{"completed pack T3"});
    EXPECT_FALSE(Platform::ReceiptChecks("key", listener.receipts.back(), "T3", "pack")) << "forged";
    service.Disconnect(&listener);
    // The request is still accepted without a listener, but its answer goes nowhere.
    service.InitiatePurchase("pack");
    EXPECT_EQ(Frame(), Lines{}) << "nothing reaches a listener that went";
}

}  // namespace PlatformTests
