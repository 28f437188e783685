/*
 * Moves a text between memory and one file, enciphered or plain. Writing checks the place, puts
 * the byte-order mark before the text, enciphers it when a secret is given and passes the bytes to
 * Store; reading takes the bytes from Load, deciphers them if needed and drops the mark. An object
 * holds just the name, folder and salt it was built with, so key and descriptor live only for one
 * call. The step that fails fills `error`, and its callers pass the empty or false answer on.
 */
#include "framework/crypto/save_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace HVFramework::Core {
namespace {

constexpr uint8_t kByteOrderMark[] = {0xEF, 0xBB, 0xBF};
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

// Key and initialisation vector, wiped when dropped.
struct KeyMaterial {
    // The key takes bytes 0 to 31 and the vector bytes 32 to 47, in the order the derivation fills
    // them.
    uint8_t bytes[kKeyBytes + kIvBytes];
    // OPENSSL_cleanse is used because a compiler may drop a plain memset on an object about to
    // die.
    ~KeyMaterial() { OPENSSL_cleanse(bytes, sizeof bytes); }
    const uint8_t* key() const { return bytes; }
    const uint8_t* iv() const { return bytes + kKeyBytes; }
};

// Takes the oldest queued OpenSSL error and empties the queue, so a later failure can't report
// this one. With nothing queued the answer is `what` alone.
std::string OpenSslReason(const char* what) {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return what;
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(what) + " (" + text + ")";
}

bool Derive(const std::string& secret, const SaveFile::Salt& salt, KeyMaterial& out, std::string& error) {
    // Encipher and Read both derive here; changing the iterations, the hash or the key-then-vector
    // layout makes existing files undecipherable.
    if (PKCS5_PBKDF2_HMAC_SHA1(secret.data(), static_cast<int>(secret.size()), salt.data(), static_cast<int>(salt.size()),
                               SaveFile::kIterations, static_cast<int>(sizeof out.bytes), out.bytes) != 1) {
        error = OpenSslReason("key derivation failed");
        return false;
    }
    return true;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

std::string SystemReason(const std::string& what, int code) { return what + ": " + std::strerror(code); }

// write may take fewer bytes than offered: if 60 of 100 are taken, the next round offers 40 from
// offset 60. An interrupted call is repeated; on other errors errno is left for the caller's
// message.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::vector<uint8_t> Plaintext(std::string_view content) {
    std::vector<uint8_t> plain(sizeof kByteOrderMark + content.size());
    std::memcpy(plain.data(), kByteOrderMark, sizeof kByteOrderMark);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!content.empty()) std::memcpy(plain.data() + sizeof kByteOrderMark, content.data(), content.size());
    return plain;
}

std::string WithoutByteOrderMark(std::span<const uint8_t> plain) {
    // Text without the mark is kept whole. Only one mark is dropped, so content that itself begins
    // with one comes back unchanged.
    std::size_t skip = plain.size() >= 3 && plain[0] == 0xEF && plain[1] == 0xBB && plain[2] == 0xBF ? 3 : 0;
    return std::string(plain.begin() + static_cast<std::ptrdiff_t>(skip), plain.end());
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

SaveFile::SaveFile(std::string name, std::string path, const Salt& salt)
    : _name(std::move(name)), _path(std::move(path)), _salt(salt) {}

std::string SaveFile::FullPath() const { return _path + "/" + _name; }

bool SaveFile::ValidPlace(std::string& error) const {
    // A slash, "." or ".." would make FullPath name something other than an entry directly inside
    // the folder.
    if (_name.empty() || _name == "." || _name == ".." || _name.find('/') != std::string::npos) {
        error = "the file name \"" + _name + "\" is not a plain file name";
        return false;
    }
    if (IsBlank(_path)) {
        error = "no folder is given for \"" + _name + "\"";
        return false;
    }
    // The system calls take c_str(), which ends at the first NUL, so they would act on a shorter
    // path than the one given.
    if (_name.find('\0') != std::string::npos || _path.find('\0') != std::string::npos) {
        error = "the path of \"" + _name + "\" holds a NUL character";
        return false;
    }
    return true;
}

bool SaveFile::Exists() const {
    std::string error;
    if (!ValidPlace(error)) return false;
    struct stat info {};
    return ::stat(FullPath().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<uint8_t> SaveFile::Encipher(const std::string& secret, std::string_view content, const Salt& salt,
                                        std::string& error) {
    KeyMaterial material;
    if (!Derive(secret, salt, material, error)) return {};
    std::vector<uint8_t> plain = Plaintext(content);
    CipherContext context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one spare block is enough. A 5-byte text is 8 bytes with the
    // mark and becomes 16; a 13-byte text fills a block exactly and becomes 32.
    std::vector<uint8_t> out(plain.size() + kBlockSize);
    int written = 0, last = 0;
    bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, material.key(), material.iv()) == 1 &&
              EVP_EncryptUpdate(context.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) == 1 &&
              EVP_EncryptFinal_ex(context.get(), out.data() + written, &last) == 1;
    // Wiped before `ok` is looked at, so the failure return is covered too.
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!ok) {
        error = OpenSslReason("enciphering failed");
        return {};
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::optional<std::string> SaveFile::Read(const std::string& secret, std::span<const uint8_t> bytes, const Salt& salt,
                                          std::string& error) {
    // Zero is a multiple of the block size, so the next check would let an empty input through.
    if (bytes.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (bytes.size() % kBlockSize != 0) {
        error = "the file is not a whole number of " + std::to_string(kBlockSize) + "-byte blocks (" +
                std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    // Besides bounding the work, this keeps the size within the int that EVP_DecryptUpdate takes
    // below.
    if (bytes.size() > kMaxFileBytes) {
        error = "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    KeyMaterial material;
    if (!Derive(secret, salt, material, error)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new());
    std::vector<uint8_t> plain(bytes.size() + kBlockSize);
    int written = 0, last = 0;
    bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, material.key(), material.iv()) == 1 &&
              EVP_DecryptUpdate(context.get(), plain.data(), &written, bytes.data(), static_cast<int>(bytes.size())) == 1;
    // The final step checks the padding: a wrong password or a damaged file nearly always fails it.
    bool padded = ok && EVP_DecryptFinal_ex(context.get(), plain.data() + written, &last) == 1;
    // A failed padding check leaves entries in OpenSSL's error queue; left there, OpenSslReason
    // would give them as the cause of a later failure.
    ERR_clear_error();
    std::optional<std::string> text;
    if (!ok) {
        error = "deciphering failed";
    } else if (!padded) {
        error = "the padding does not check out (another password or a damaged file)";
    } else {
        text = WithoutByteOrderMark(std::span<const uint8_t>(plain.data(), static_cast<std::size_t>(written + last)));
    }
    OPENSSL_cleanse(plain.data(), plain.size());
    return text;
}

std::optional<std::string> SaveFile::Read(const std::string& secret, std::string_view content, const Salt& salt,
                                          std::string& error) {
    return Read(secret, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(content.data()), content.size()), salt,
                error);
}

bool SaveFile::Write(const std::string& secret, std::string_view content, std::string& error) const {
    // Store doesn't check the place itself, so each Write does it first, here also before the
    // costly derivation.
    if (!ValidPlace(error)) return false;
    std::vector<uint8_t> cipher = Encipher(secret, content, _salt, error);
    // Empty means failure only: even an empty text enciphers to one block, 3 mark bytes and 13 of
    // padding.
    if (cipher.empty()) return false;
    return Store(cipher, error);
}

std::optional<std::string> SaveFile::Read(const std::string& secret, std::string& error) const {
    std::optional<std::vector<uint8_t>> bytes = Load(error);
    if (!bytes) return std::nullopt;
    return Read(secret, std::span<const uint8_t>(*bytes), _salt, error);
}

bool SaveFile::Write(std::string_view content, std::string& error) const {
    if (!ValidPlace(error)) return false;
    return Store(Plaintext(content), error);
}

std::optional<std::string> SaveFile::Read(std::string& error) const {
    std::optional<std::vector<uint8_t>> bytes = Load(error);
    if (!bytes) return std::nullopt;
    return WithoutByteOrderMark(*bytes);
}

bool SaveFile::Delete(std::string& error) const {
    if (!ValidPlace(error)) return false;
    if (::unlink(FullPath().c_str()) == 0 || errno == ENOENT) return true;
    error = SystemReason("cannot delete " + FullPath(), errno);
    return false;
}

bool SaveFile::Store(std::span<const uint8_t> bytes, std::string& error) const {
    const std::string target = FullPath();
    // It sits in the target's folder because rename can't move a file across file systems.
    const std::string temp = target + ".tmp";
    // O_TRUNC discards what an interrupted earlier write may have left under this name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = SystemReason("cannot create " + temp, errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = SystemReason("cannot write " + temp, errno);
    // The flush must come before the rename, or a crash could leave the target's name on data that
    // never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = SystemReason("cannot flush " + temp, errno);
    }
    // close stands first in the condition so it runs even after a failure, while `ok` keeps the
    // earlier reason from being overwritten.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = SystemReason("cannot close " + temp, errno);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = SystemReason("cannot move " + temp + " over " + target, errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The move is in place; a folder that cannot be flushed only leaves it less durable.
    SyncFolder(_path);
    return true;
}

std::optional<std::vector<uint8_t>> SaveFile::Load(std::string& error) const {
    if (!ValidPlace(error)) return std::nullopt;
    const std::string path = FullPath();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemReason("cannot open " + path, errno);
        return std::nullopt;
    }
    struct stat info {};
    // Asking the open descriptor, not the path, makes the answer describe the very file that is
    // read below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path + " is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxFileBytes) {
        error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = SystemReason("cannot read " + path, errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // Counted again while reading, since the file can grow after fstat gave its size.
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxFileBytes) {
            error = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), block, block + n);
    }
    ::close(fd);
    // An empty file gives an empty vector, not nullopt: the plain Read answers an empty text, the
    // enciphered one refuses it.
    return bytes;
}

}  // namespace HVFramework::Core
