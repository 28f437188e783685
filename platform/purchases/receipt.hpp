#pragma once
// The receipt a payment service hands over with a completed purchase: a JSON object
// {"TransactionID": text, "ProductId": text, "Signature": hex} whose signature is the HMAC-SHA256, under
// the service's receipt key, of "<length of the transaction id>:<transaction id>\n<product id>". Only
// someone holding the key can make a receipt that checks, and it checks for that one pair only.
#include <optional>
#include <string>

namespace Platform {

struct ReceiptFields {
    std::string transactionId;
    std::string productId;
    std::string signature;  // lower-case hex
};

// Lower-case hex of the HMAC-SHA256 of the message above; empty for an empty key.
std::string ReceiptSignature(const std::string& key, const std::string& transactionId, const std::string& productId);
// A receipt signed with the key.
std::string MakeReceipt(const std::string& key, const std::string& transactionId, const std::string& productId);
// The receipt's fields; absent when the text is no such object.
std::optional<ReceiptFields> ReadReceipt(const std::string& receipt);
// Whether the receipt is signed with the key and names exactly this transaction and product. The
// signatures are compared in constant time; an empty key accepts nothing.
bool ReceiptChecks(const std::string& key, const std::string& receipt, const std::string& transactionId,
                   const std::string& productId);

}  // namespace Platform
