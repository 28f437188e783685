/*
 * Hands the receipt to the platform's check together with the completion's own transaction and
 * product ids and the current key.
 */
#include "store/iap/receipt_validator.hpp"

#include "platform/purchases/receipt.hpp"

namespace Store {

bool SignedReceiptValidator::Validate(const Platform::PurchaseCompletion& completion) const {
    return Platform::ReceiptChecks(Platform::CurrentReceiptKey(), completion.receipt, completion.transactionId,
                                   completion.productId);
}

}  // namespace Store
