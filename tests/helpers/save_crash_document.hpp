#pragma once
// The documents of the save crash test: document n has a size and contents that depend on n, so a
// file that mixed two writes could not pass Verify.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"

namespace SaveCrashDocument {

using namespace HVFramework::Core;

inline std::span<const uint8_t> Key() {
    static const std::vector<uint8_t> key = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 22, 33, 44, 55, 66};
    return key;
}

inline int Entries(int counter) { return 20 + (counter * 37) % 300; }

inline SaveDocument Make(int counter) {
    SaveDocument document(counter % 5);
    auto& root = *document.Root();
    root.Set("Counter", counter);
    auto payload = std::make_shared<SaveArray>();
    for (int i = 0; i < Entries(counter); ++i) {
        auto entry = std::make_shared<SaveObject>();
        entry->Set("i", i);
        entry->Set("v", static_cast<double>(counter) * 1000.0 + i);
        entry->Set("s", std::to_string(counter) + "/" + std::to_string(i));
        payload->Add(entry);
    }
    root.Set("Payload", payload);
    root.Set("Tail", counter);
    return document;
}

inline int CounterOf(const SaveDocument& document) { return SaveValue::AsInt(document.Root()->Get("Counter")); }

// Whether the document is exactly document n for its own counter n.
inline bool Verify(const SaveDocument& document) {
    int counter = CounterOf(document);
    return counter > 0 && document.ToRawBytes() == Make(counter).ToRawBytes();
}

}  // namespace SaveCrashDocument
