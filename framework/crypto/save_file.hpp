#pragma once
// A named text file in a folder, written and read as plain UTF-8 text or enciphered under a password.
// The remote configuration keeps its cache ("config.bin") in one.
//
// Enciphered format (the whole file is ciphertext): AES-256-CBC with PKCS#7 padding; the key (32 bytes)
// and the initialisation vector (16 bytes) are one PBKDF2-HMAC-SHA1 derivation of 48 bytes over the
// password's UTF-8 bytes, the salt and 1000 iterations. The plaintext is the UTF-8 byte-order mark
// (EF BB BF) followed by the text. The plain format is the same plaintext, not enciphered.
//
// Failures never throw: a read answers no text and a write false, each with the reason in `error`. The
// reason never holds the password or the text. Nothing is retried and no partial text is returned.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace HVFramework::Core {

class SaveFile {
public:
    using Salt = std::array<uint8_t, 8>;
    static constexpr int kIterations = 1000;
    static constexpr std::size_t kBlockSize = 16;  // bytes
    // Reads refuse larger files: the cache holds a few settings records, so a file this size is not one.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    // `name` is a file name without folders; `path` the folder. The salt is the same for every file a
    // reader and a writer share.
    SaveFile(std::string name, std::string path, const Salt& salt);

    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    // _path + "/" + _name.
    std::string FullPath() const;

    // False for an empty name, an empty or blank folder, a name that is not a plain file name, or a path
    // with characters the file system refuses; otherwise whether a regular file is at FullPath.
    bool Exists() const;

    // Replaces the file with `content` enciphered under `secret`: written to "<name>.tmp" beside it,
    // flushed, then moved over the file, so a reader finds the old file or the new one, never a torn one.
    bool Write(const std::string& secret, std::string_view content, std::string& error) const;
    std::optional<std::string> Read(const std::string& secret, std::string& error) const;

    // The same in the plain format.
    bool Write(std::string_view content, std::string& error) const;
    std::optional<std::string> Read(std::string& error) const;

    // Deciphers ciphertext held in memory (a text's bytes are taken as they are).
    static std::optional<std::string> Read(const std::string& secret, std::span<const uint8_t> bytes, const Salt& salt,
                                           std::string& error);
    static std::optional<std::string> Read(const std::string& secret, std::string_view content, const Salt& salt,
                                           std::string& error);
    // The enciphered form of `content` (byte-order mark, text, padding); empty with `error` set on failure.
    static std::vector<uint8_t> Encipher(const std::string& secret, std::string_view content, const Salt& salt,
                                         std::string& error);

    // Deletes the file; a missing file is no error.
    bool Delete(std::string& error) const;

private:
    bool ValidPlace(std::string& error) const;
    bool Store(std::span<const uint8_t> bytes, std::string& error) const;
    std::optional<std::vector<uint8_t>> Load(std::string& error) const;

    std::string _name;
    std::string _path;
    Salt _salt;
};

}  // namespace HVFramework::Core
