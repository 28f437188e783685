/*
 * Turns a version and a tree of save values into a body and back, and wraps that body as a file,
 * raw bytes or compressed Base64 text. Each output form goes through WriteBody and each input form
 * through ReadBody, with a new key table per call, so key references never reach from one document
 * into another. Loading builds a fresh document and drops it if the body fails, then falls back to
 * the backup file. The only state shared between documents is the size of the last body written,
 * which serves as a buffer hint.
 */
#include "framework/save/save_document.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "framework/save/save_binary.hpp"
#include "framework/save/save_file_format.hpp"
#include "framework/system/convert.hpp"
#include "framework/system/gzip.hpp"

namespace HVFramework::Core {
namespace {

// The game writes the same document again and again, a little larger each time: starting from the
// last body's size (bytes) saves the buffer's repeated growth and copies. Per run, so a reset forgets it.
std::atomic<size_t> lastBodySize{0};
// The variable exists for its initializer, which registers the hook during static initialization.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("Save.BodySizeHint", [] { lastBodySize.store(0, std::memory_order_relaxed); });

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// One file read: the document, or absent with the reason (Missing leaves the reason empty).
SaveDocumentPtr ReadOne(const std::string& path, std::span<const uint8_t> key, SaveFileFormat::ReadResult& result,
                        std::string& reason) {
    std::vector<uint8_t> file;
    size_t offset = 0;
    result = SaveFileFormat::Read(path, key, file, offset, reason);
    if (result != SaveFileFormat::ReadResult::Ok) return nullptr;
    auto document = std::make_shared<SaveDocument>();
    if (!document->ReadBody(file.data() + offset, file.size() - offset, &reason)) {
        // A file that passed the format checks but has an unreadable body counts as damaged, so
        // LoadFromBinary reports it and does not take it for a missing one.
        result = SaveFileFormat::ReadResult::Damaged;
        reason = "the body does not read: " + reason;
        return nullptr;
    }
    return document;
}

}  // namespace

// root_ is never null after construction or SetRoot; WriteBody and ReadBody dereference it
// unchecked.
SaveDocument::SaveDocument(int32_t version, SaveObjectPtr root)
    : version_(version), root_(root ? std::move(root) : std::make_shared<SaveObject>()) {}

void SaveDocument::SetRoot(SaveObjectPtr root) { root_ = root ? std::move(root) : std::make_shared<SaveObject>(); }

bool SaveDocument::WriteBody(std::vector<uint8_t>& out, std::string* error) const {
    size_t hint = lastBodySize.load(std::memory_order_relaxed);
    // Leaves an eighth more than last time: after a 400000-byte body, room for 450000 is reserved
    // behind what out already holds. Relaxed order is enough because a stale hint costs only a
    // reallocation.
    out.reserve(out.size() + hint + hint / 8);
    const size_t start = out.size();
    BinaryWriter writer(out);
    KeyStore keys;
    writer.WriteInt32(version_);
    root_->WriteBinary(writer, &keys);
    // Must come before out.size() is used below, since the writer keeps the vector larger than
    // what it has written. It also trims on failure, when out may hold part of a body.
    writer.Finish();
    if (writer.Failed()) {
        if (error) *error = writer.Error();
        return false;
    }
    lastBodySize.store(out.size() - start, std::memory_order_relaxed);
    return true;
}

// The root gains entries as they are read, so a failure can leave it partly filled while version_
// keeps its old value. The callers here use a new document and discard it on failure.
bool SaveDocument::ReadBody(const uint8_t* data, size_t size, std::string* error) {
    BinaryReader reader(data, size);
    KeyStore keys;
    int32_t version = 0;
    if (!reader.ReadInt32(version) || !root_->ReadBinary(reader, &keys)) {
        if (error) *error = reader.Error();
        return false;
    }
    version_ = version;
    return true;
}

bool SaveDocument::Save(const std::string& savePath, std::span<const uint8_t> encryptionKey) const {
    return Save(savePath, encryptionKey, SaveFileFormat::BackupMode::Rotate);
}

bool SaveDocument::Save(const std::string& savePath, std::span<const uint8_t> encryptionKey,
                        SaveFileFormat::BackupMode backupMode) const {
    const std::string path = savePath + std::string(FileExtension);
    // The whole file is built in memory first, so a tree that cannot be encoded touches no file.
    std::vector<uint8_t> file(HeaderSize);
    std::string error;
    // The body is appended behind the bytes set aside for the header, and Write is reached only
    // when the whole tree was encoded.
    if (!WriteBody(file, &error) || !SaveFileFormat::Write(path, file, encryptionKey, error, backupMode)) {
        Engine::Debug::LogError("Error writing savegame:" + error);
        return false;
    }
    return true;
}

SaveDocumentPtr SaveDocument::Load(const std::string& savePath, std::span<const uint8_t> encryptionKey) {
    return LoadFromBinary(savePath + std::string(FileExtension), encryptionKey);
}

SaveDocumentPtr SaveDocument::LoadFromBinary(const std::string& path, std::span<const uint8_t> encryptionKey) {
    SaveFileFormat::ReadResult result;
    std::string reason;
    SaveDocumentPtr document = ReadOne(path, encryptionKey, result, reason);
    if (document) return document;
    // A backup has no backup of its own, so this path ends here instead of trying a name ending in
    // ".bkp.bkp".
    if (EndsWith(path, BackupExtension)) {
        if (result == SaveFileFormat::ReadResult::Damaged) {
            Engine::Debug::LogWarning("Save backup \"" + path + "\" is unreadable: " + reason);
        }
        return nullptr;
    }

    const std::string backup = path + std::string(BackupExtension);
    SaveFileFormat::ReadResult backupResult;
    std::string backupReason;
    document = ReadOne(backup, encryptionKey, backupResult, backupReason);
    // The main file's damage is reported whether or not the backup helped. A missing main file is
    // mentioned only when the backup was loaded; with both missing nothing is logged, as on a
    // first start.
    if (result == SaveFileFormat::ReadResult::Damaged) {
        Engine::Debug::LogWarning("Save file \"" + path + "\" is unreadable (" + reason + "); " +
                                  (document ? "loaded its backup" : "no usable backup"));
    } else if (document) {
        Engine::Debug::Log("Save file \"" + path + "\" is missing; loaded its backup");
    }
    if (backupResult == SaveFileFormat::ReadResult::Damaged) {
        Engine::Debug::LogWarning("Save backup \"" + backup + "\" is unreadable: " + backupReason);
    }
    return document;
}

std::optional<System::DateTime> SaveDocument::GetCreationDateUtc(const std::string& savePath) const {
    const std::string path = savePath + std::string(FileExtension);
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0) return std::nullopt;
    // The kernel sets STATX_BTIME in the returned mask only if the file system supplied a creation
    // time, so the request alone does not prove that stx_btime is filled.
    const struct statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    // A tick is 100 nanoseconds, so 1500 ns add 15 ticks; a remainder below 100 ns is dropped.
    return System::DateTime::FromUnixTimeSeconds(stamp.tv_sec).AddTicks(stamp.tv_nsec / 100);
}

System::DateTime SaveDocument::GetCreationDateUtc(const std::string& savePath, System::DateTime defaultDate) {
    return SaveDocument().GetCreationDateUtc(savePath).value_or(defaultDate);
}

std::vector<uint8_t> SaveDocument::ToRawBytes(std::string* error) const {
    std::vector<uint8_t> body;
    if (!WriteBody(body, error)) return {};
    return body;
}

SaveDocumentPtr SaveDocument::FormRawBytes(std::span<const uint8_t> data, std::string* error) {
    auto document = std::make_shared<SaveDocument>();
    // ReadBody would fail here for want of the four version bytes, so empty data is answered
    // before it.
    if (data.empty()) return document;
    if (data.size() > SaveLimits::MaxBodyBytes) {
        if (error) *error = "larger than any save body";
        return nullptr;
    }
    if (!document->ReadBody(data.data(), data.size(), error)) return nullptr;
    return document;
}

std::string SaveDocument::ToCompressedBase64String() const {
    std::vector<uint8_t> body;
    std::string error;
    std::optional<std::vector<uint8_t>> compressed;
    // compressed stays empty whether encoding or compression fails, and both leave their reason in
    // error, so one check covers the two steps.
    if (WriteBody(body, &error)) compressed = System::Gzip::Compress(body, &error);
    if (!compressed) {
        Engine::Debug::LogError("Writing compressed save data failed:" + error);
        return {};
    }
    return System::Convert::ToBase64String(*compressed);
}

SaveDocumentPtr SaveDocument::FromCompressedBase64String(std::string_view base64String) {
    if (base64String.empty()) return nullptr;
    std::string error;
    auto compressed = System::Convert::FromBase64String(base64String);
    // Base64, decompression and body failures all fall through to the single warning below, each
    // with its own reason in error. Decompress is given the body limit, so the size is tied to
    // what a writer may produce and not to what the text claims.
    if (!compressed) {
        error = "the text is not Base64";
    } else if (auto body = System::Gzip::Decompress(*compressed, SaveLimits::MaxBodyBytes, &error)) {
        auto document = std::make_shared<SaveDocument>();
        if (document->ReadBody(body->data(), body->size(), &error)) return document;
    }
    Engine::Debug::LogWarning("Reading data from compress exception:" + error);
    return nullptr;
}

}  // namespace HVFramework::Core
