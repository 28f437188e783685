// Feeds arbitrary bytes to the reader and the check of a payment service's receipt. Neither may crash,
// and no receipt may check that does not carry the signature of exactly the pair it names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/purchases/receipt.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string receipt(reinterpret_cast<const char*>(data), size);
    const std::string key = "fuzz key";
    auto fields = Platform::ReadReceipt(receipt);
    const bool checks = fields && Platform::ReceiptChecks(key, receipt, fields->transactionId, fields->productId);
    if (checks && fields->signature != Platform::ReceiptSignature(key, fields->transactionId, fields->productId))
        std::abort();
    if (Platform::ReceiptChecks("", receipt, fields ? fields->transactionId : "", fields ? fields->productId : ""))
        std::abort();
    return 0;
}
