// Feeds arbitrary bytes to every reader of outside save data: the save file reader (with and without a
// key, main file and backup), the raw body reader, the compressed (gzip + Base64) reader, and the
// Base64 form of one object. Whatever reads must write back to the same bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "framework/save/save_document.hpp"
#include "framework/system/convert.hpp"

namespace {

using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveDocumentPtr;

const std::vector<uint8_t> kKey = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                   0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xF0, 0x01};

// The folder's path lives in a plain buffer, so the exit handler never sees a destroyed string.
char g_folder[64] = "/tmp/save-file-fuzz-XXXXXX";

const std::string& Folder() {
    static const std::string folder = [] {
        // Damaged files are logged as warnings; keep the fuzzer's output readable.
        Engine::Debug::AddSink([](const Engine::LogEntry&) {});
        if (!mkdtemp(g_folder)) abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(g_folder, ignored);
        });
        return std::string(g_folder);
    }();
    return folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) abort();
    std::fclose(file);
}

// A document that reads must write again, and that form must read back to the same bytes.
void CheckRewrites(const SaveDocumentPtr& document) {
    if (!document) return;
    std::vector<uint8_t> raw = document->ToRawBytes();
    if (raw.empty()) abort();
    SaveDocumentPtr again = SaveDocument::FormRawBytes(raw);
    if (!again || again->ToRawBytes() != raw) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = Folder() + "/savegame";
    const std::string main = base + ".bin";
    const std::string backup = main + ".bkp";

    // As the main file with no backup, then as the backup behind a missing main file.
    WriteFile(main, data, size);
    CheckRewrites(SaveDocument::Load(base, kKey));
    CheckRewrites(SaveDocument::Load(base));
    ::unlink(main.c_str());
    WriteFile(backup, data, size);
    CheckRewrites(SaveDocument::Load(base, kKey));
    ::unlink(backup.c_str());

    // The body alone, past the check word.
    CheckRewrites(SaveDocument::FormRawBytes({data, size}));

    // As compressed text, and as the bytes under the Base64 (so the gzip reader sees them).
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckRewrites(SaveDocument::FromCompressedBase64String(text));
    std::string encoded = System::Convert::ToBase64String({data, size});
    CheckRewrites(SaveDocument::FromCompressedBase64String(encoded));
    if (auto object = HVFramework::Core::SaveObject::FromBase64String(encoded)) {
        if (object->ToBase64String().empty()) abort();
    }
    return 0;
}
