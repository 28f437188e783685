#pragma once
// Decides whether a completed real-money purchase really was paid: only a completion whose receipt
// passes is granted.
#include <memory>

#include "platform/purchases/purchase_service.hpp"

namespace Store {

class IReceiptValidator {
public:
    virtual ~IReceiptValidator() = default;
    virtual bool Validate(const Platform::PurchaseCompletion& completion) const = 0;
};

// Checks the payment service's signature over the transaction and the product with the receipt key of
// the settings (Platform::CurrentReceiptKey(), read at every check, never logged).
class SignedReceiptValidator final : public IReceiptValidator {
public:
    bool Validate(const Platform::PurchaseCompletion& completion) const override;
};

}  // namespace Store
