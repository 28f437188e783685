#pragma once
// A document kept with the authored content, in the raw form.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/save/save_document.hpp"

namespace HVFramework::Core {

class SaveDocumentAsset {
public:
    const std::vector<uint8_t>& Data() const { return _data; }
    void SetData(std::vector<uint8_t> data) { _data = std::move(data); }

    // The document the data holds (a new empty one for no data); absent with the reason in *error
    // when the data is malformed.
    SaveDocumentPtr Document(std::string* error = nullptr) const { return SaveDocument::FormRawBytes(_data, error); }
    // Stores the raw form of the document; false (data unchanged) when it cannot be encoded.
    bool SetDocument(const SaveDocument& document, std::string* error = nullptr);

private:
    std::vector<uint8_t> _data;
};

}  // namespace HVFramework::Core
