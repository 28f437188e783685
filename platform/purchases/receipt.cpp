/*
 * Receipts are signed, written as JSON, read back and checked against an expected transaction and
 * product. Making and checking share one signing function, so a change to the signed message or
 * its hex form alters both sides together, and receipts issued earlier stop matching. Checking
 * compares the two ids first and only then recomputes the signature.
 */
#include "platform/purchases/receipt.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

namespace Platform {

std::string ReceiptSignature(const std::string& key, const std::string& transactionId, const std::string& productId) {
    if (key.empty()) return {};
    // The transaction id's length leads, so no other pair of texts signs the same message.
    const std::string message = std::to_string(transactionId.size()) + ":" + transactionId + "\n" + productId;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), digest, &length))
        return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // The high four bits come first: byte 0x3A becomes "3a", and a 32-byte digest gives 64
        // characters.
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xF]);
    }
    return hex;
}

std::string MakeReceipt(const std::string& key, const std::string& transactionId, const std::string& productId) {
    nlohmann::json receipt = {{"TransactionID", transactionId},
                              {"ProductId", productId},
                              {"Signature", ReceiptSignature(key, transactionId, productId)}};
    return receipt.dump();
}

std::optional<ReceiptFields> ReadReceipt(const std::string& receipt) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    nlohmann::json j = nlohmann::json::parse(receipt, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    auto text = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto transaction = text("TransactionID");
    auto product = text("ProductId");
    auto signature = text("Signature");
    if (!transaction || !product || !signature) return std::nullopt;
    return ReceiptFields{*transaction, *product, *signature};
}

bool ReceiptChecks(const std::string& key, const std::string& receipt, const std::string& transactionId,
                   const std::string& productId) {
    // An empty key signs to an empty string, which an empty signature would equal, so the key is
    // tested first.
    if (key.empty()) return false;
    std::optional<ReceiptFields> fields = ReadReceipt(receipt);
    if (!fields || fields->transactionId != transactionId || fields->productId != productId) return false;
    const std::string expected = ReceiptSignature(key, transactionId, productId);
    // The lengths must agree before CRYPTO_memcmp runs, because it reads the same number of bytes
    // from both sides.
    return fields->signature.size() == expected.size() &&
           CRYPTO_memcmp(fields->signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace Platform
