/*
 * Encodes a document into a local buffer and replaces the asset's bytes only when encoding
 * produced some, an empty result being the failure signal.
 */
#include "framework/save/save_document_asset.hpp"

namespace HVFramework::Core {

bool SaveDocumentAsset::SetDocument(const SaveDocument& document, std::string* error) {
    std::vector<uint8_t> raw = document.ToRawBytes(error);
    if (raw.empty()) return false;
    _data = std::move(raw);
    return true;
}

}  // namespace HVFramework::Core
