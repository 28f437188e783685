#pragma once
// The persisted unit: a version number and a root SaveObject, with its four external forms.
//
// Body (shared by every form): Int32 version, then the root object in the tagged binary encoding,
// keys shortened through one fresh key table.
//   - save file: "QVR1", a check word (CRC-32 of the stored body, XOR the key's first four bytes
//     when enciphered), a cipher flag byte, then the body, RC4-enciphered when a key is given;
//     written through "<path>.tmp", keeping the replaced file as "<path>.bkp";
//   - raw form: the body bytes;
//   - compressed form: the body as one gzip member, in standard Base64 (the cloud copy);
//   - SaveDocumentAsset: the raw form kept with the authored content.
//
// Nothing here throws: writers answer false or an empty result, readers an absent document.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_file_format.hpp"
#include "framework/save/save_object.hpp"
#include "framework/system/date_time.hpp"

namespace HVFramework::Core {

class SaveDocument;
using SaveDocumentPtr = std::shared_ptr<SaveDocument>;

class SaveDocument {
public:
    static constexpr int32_t UndefinedVersion = 0;
    static constexpr std::array<uint8_t, 4> BinaryTag = {'Q', 'V', 'R', '1'};
    static constexpr std::string_view FileExtension = ".bin";
    static constexpr std::string_view TempExtension = ".tmp";
    static constexpr std::string_view BackupExtension = ".bkp";
    static constexpr size_t HeaderSize = 9;

    SaveDocument() : SaveDocument(UndefinedVersion, nullptr) {}
    explicit SaveDocument(int32_t version) : SaveDocument(version, nullptr) {}
    explicit SaveDocument(SaveObjectPtr root) : SaveDocument(UndefinedVersion, std::move(root)) {}
    // An absent root gives a new empty one.
    SaveDocument(int32_t version, SaveObjectPtr root);

    const SaveObjectPtr& Root() const { return root_; }
    void SetRoot(SaveObjectPtr root);
    int32_t Version() const { return version_; }
    void SetVersion(int32_t version) { version_ = version; }

    // Writes the save file savePath + ".bin". An empty key writes the body plain; a key must
    // otherwise have at least four bytes. The body goes to the temporary file, which is flushed to
    // storage with its folder before the main file becomes the backup (through a hard link, so the
    // main file stays in place) and the temporary file the main one. False on any failure, logged as "Error writing savegame:" and the reason; files
    // already in place are never damaged by a failed write.
    bool Save(const std::string& savePath, std::span<const uint8_t> encryptionKey = {}) const;
    // The same, choosing what happens to the file replaced (SaveFileFormat::BackupMode): KeepExisting leaves
    // an existing backup in place, so it keeps holding an older file across several writes.
    bool Save(const std::string& savePath, std::span<const uint8_t> encryptionKey, SaveFileFormat::BackupMode backupMode) const;
    // LoadFromBinary of savePath + ".bin".
    static SaveDocumentPtr Load(const std::string& savePath, std::span<const uint8_t> encryptionKey = {});
    // Reads a save file; when it is missing or fails in any way (header, check word, body) and is not
    // itself a backup (".bkp"), reads its backup instead. Absent when neither gives a document; a
    // damaged file is reported as a warning.
    static SaveDocumentPtr LoadFromBinary(const std::string& path, std::span<const uint8_t> encryptionKey = {});

    // The creation time (UTC) of the file savePath + ".bin" (its last change where the file system
    // keeps no creation time); nothing when the file does not exist.
    std::optional<System::DateTime> GetCreationDateUtc(const std::string& savePath) const;
    static System::DateTime GetCreationDateUtc(const std::string& savePath, System::DateTime defaultDate);

    // The body; empty when the tree cannot be encoded (too deep, e.g. a value that contains itself,
    // or too large), the reason in *error when given. A sound body is never empty.
    std::vector<uint8_t> ToRawBytes(std::string* error = nullptr) const;
    // Empty data gives a new empty document; otherwise the document read from the body, or absent
    // with the reason in *error when the bytes are malformed. (The name is the established one.)
    static SaveDocumentPtr FormRawBytes(std::span<const uint8_t> data, std::string* error = nullptr);

    // The compressed form; "" on failure, logged as an error.
    std::string ToCompressedBase64String() const;
    // Empty text gives absent; text that is not a sound compressed form gives absent with the
    // warning "Reading data from compress exception:" and the reason.
    static SaveDocumentPtr FromCompressedBase64String(std::string_view base64String);

    // The body appended to out; false (with the reason) when the tree cannot be encoded.
    bool WriteBody(std::vector<uint8_t>& out, std::string* error) const;
    // Reads a body: the version, then the root's entries into the existing root.
    bool ReadBody(const uint8_t* data, size_t size, std::string* error);

private:
    int32_t version_ = UndefinedVersion;
    SaveObjectPtr root_;
};

}  // namespace HVFramework::Core
