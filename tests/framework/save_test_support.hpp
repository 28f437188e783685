#pragma once
// Shared pieces of the save tests: a private temporary folder and sample trees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_file_format.hpp"
#include "framework/save/save_object.hpp"
#include "tests/support/engine_driver.hpp"

namespace SaveTestSupport {

using namespace HVFramework::Core;

// A folder of its own for one test, removed with everything in it afterwards.
class TempFolder : public TestSupport::TempDir {
public:
    std::string File(const std::string& name) const { return (path() / name).string(); }
};

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The document in this one file, as a reader that never falls back to the backup finds it: absent
// when the file is missing or not a whole saved document.
inline SaveDocumentPtr ReadAlone(const std::string& path, std::span<const uint8_t> key) {
    std::vector<uint8_t> file;
    size_t offset = 0;
    std::string reason;
    if (SaveFileFormat::Read(path, key, file, offset, reason) != SaveFileFormat::ReadResult::Ok) return nullptr;
    return SaveDocument::FormRawBytes(std::span<const uint8_t>(file).subspan(offset));
}

// A tree with every kind of value, nested, with repeated keys at several depths.
inline SaveObjectPtr SampleTree(int seed = 1) {
    auto root = std::make_shared<SaveObject>();
    root->Set("Name", "Marksman " + std::to_string(seed));
    root->Set("Level", seed * 3);
    root->Set("Ratio", 0.1 * seed);
    root->Set("Tutorial", seed % 2 == 0);
    root->Set("Empty", "");
    root->Set("Unicode", "\xC3\xA9t\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x8E\xAF");
    root->Set("Big", static_cast<int64_t>(1) << 53);
    auto weapons = std::make_shared<SaveArray>();
    for (int i = 0; i < 3; ++i) {
        auto weapon = std::make_shared<SaveObject>();
        weapon->Set("Name", "Rifle" + std::to_string(i));
        weapon->Set("Level", i + seed);
        auto parts = std::make_shared<SaveArray>();
        for (int p = 0; p < 4; ++p) parts->Add(p * i);
        parts->Add(true);
        parts->Add("part");
        weapon->Set("Parts", parts);
        weapon->Set("Nested", std::make_shared<SaveObject>());
        weapons->Add(weapon);
    }
    root->Set("Weapons", weapons);
    root->Set("EmptyList", std::make_shared<SaveArray>());
    return root;
}

// Documents are equal when their bodies are: the same version and the same tree in the same order.
inline ::testing::AssertionResult SameDocument(const SaveDocumentPtr& actual, const SaveDocument& expected) {
    if (!actual) return ::testing::AssertionFailure() << "document is absent";
    if (actual->Version() != expected.Version()) {
        return ::testing::AssertionFailure() << "version " << actual->Version() << " != " << expected.Version();
    }
    if (actual->ToRawBytes() != expected.ToRawBytes()) {
        return ::testing::AssertionFailure() << "trees differ: " << actual->Root()->ToJsonString() << " vs "
                                             << expected.Root()->ToJsonString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace SaveTestSupport
