#pragma once
// What the purchase bridge asks of whoever grants real-money purchases (the store): whether a
// transaction was granted already, and granting a completion that no buy waits for.
#include <string>

namespace Store {

class IPurchaseFulfiller {
public:
    virtual ~IPurchaseFulfiller() = default;
    // Granted in this or an earlier run (the store keeps the ids in its record).
    virtual bool IsGranted(const std::string& transactionId) const = 0;
    // Whether the last grant was written by a successful save, so the payment service may close it.
    virtual bool LastGrantSaved() const = 0;
    // Grants `quantity` of the registered item sold as the product, keeps the transaction as granted and
    // saves; answers whether the grant is stored. Nothing when no registered item sells the product.
    virtual bool GrantUnclaimed(const std::string& productId, const std::string& transactionId, int quantity) = 0;
};

}  // namespace Store
