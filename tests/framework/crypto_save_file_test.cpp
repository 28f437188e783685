/*
 * Exercises SaveFile, which keeps one text in one file, either plain or enciphered with
 * AES-256-CBC under a key and iv derived from a password and a salt. The fixture supplies a
 * temporary directory and a SaveFile aimed at config.bin inside it. Tests write through SaveFile
 * or put raw bytes in its place, then compare the bytes on disk, the text read back and the reason
 * left in the caller's error string. Refused names, damaged files and failed writes are covered as
 * well as good round trips.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/crypto/save_file.hpp"
#include "tests/support/engine_driver.hpp"

using HVFramework::Core::SaveFile;
namespace fs = std::filesystem;

namespace {

// The salt and the password are the inputs of the openssl command quoted further down, so changing
// either one invalidates the expected cipher bytes there.
const SaveFile::Salt kSalt = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
const std::string kPassword = "tk4vomrel";

// Takes two digits at a time, so "d775" becomes 0xD7, 0x75. The i + 1 bound drops an odd last
// digit and makes an empty string give an empty vector.
std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Stream buffer iterators copy raw bytes without skipping whitespace, which cipher bytes may
// happen to contain. A file that can't be opened gives an empty vector, not an error.
std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed at the
// end of the statement and a following Read sees all the bytes.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
}

class SaveFileTest : public ::testing::Test {
protected:
    // Must stay declared before file: members are initialised in declaration order, and file's
    // initialiser calls dir.path().
    TestSupport::TempDir dir;
    SaveFile file{"config.bin", dir.path().string(), kSalt};
    fs::path Path() const { return dir.path() / "config.bin"; }
};

}  // namespace

// Expected bytes from the openssl command line (OpenSSL 3.0):
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:tk4vomrel -kdfopt hexsalt:0102030405060708 -kdfopt iter:1000 PBKDF2
//   -> key aa43fe4ef267888d80666e399d7aa512677d0ffdc3e7f103e11b94499095c8f4, iv dddac51cb8c3347c1c79d7fdbe66d626
//   printf '\xef\xbb\xbf<text>' | openssl enc -aes-256-cbc -K <key> -iv <iv> | xxd -p -c 64
TEST_F(SaveFileTest, EnciphersExactlyAsOpensslDoesWithTheDerivedKeyAndIv) {
    struct Case {
        std::string text;
        std::string cipherHex;
    };
    // The plaintext is the three-byte mark plus the text, padded to the next multiple of 16. The
    // last text has 27 characters, so 30 bytes are padded by two and give 32.
    const Case cases[] = {
        {"{}", "d7757a37110fdd6f2ed83def7e401431"},  // 5 bytes of plaintext: one block
        {"0123456789abc", "0e05fc288570f29b4d3e233467987f6c78de360189510f2dbb782bf471ef7cca"},  // 16: a whole pad block
        {R"({"Quality":"{\"level\":2}"})", "53dfc1a36c420e1b6599b5682d71bdd60958059c1becb54a49277613ed1c7aaa"},
    };
    for (const Case& c : cases) {
        std::string error;
        ASSERT_TRUE(file.Write(kPassword, c.text, error)) << error;
        EXPECT_EQ(FileBytes(Path()), Hex(c.cipherHex)) << c.text;
        // The Read call is sequenced before value_or's argument, so the fallback text already
        // carries this read's reason.
        EXPECT_EQ(file.Read(kPassword, error).value_or("<failed: " + error + ">"), c.text);
        // Deciphers bytes in memory, without the file. The span points into a temporary vector,
        // which lives until the full expression ends, so it may not be stored for later use.
        EXPECT_EQ(SaveFile::Read(kPassword, std::span<const uint8_t>(Hex(c.cipherHex)), kSalt, error).value_or(""), c.text);
    }
}

TEST_F(SaveFileTest, WritingAnEmptyObjectGivesOneBlockAndNoTemporaryFileIsLeft) {
    std::string error;
    ASSERT_TRUE(file.Write(kPassword, "{}", error)) << error;
    EXPECT_EQ(fs::file_size(Path()), 16u);
    EXPECT_FALSE(fs::exists(dir.path() / "config.bin.tmp"));
    // The struct keyword is needed because stat is also the name of the function called below.
    struct stat info {};
    ASSERT_EQ(::stat(Path().c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions: read and write for
    // the owner, nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the cache is the player's alone";
}

TEST_F(SaveFileTest, APlainWriteIsTheByteOrderMarkAndTheTextAndReadsBack) {
    std::string error;
    ASSERT_TRUE(file.Write("abc", error)) << error;
    EXPECT_EQ(FileBytes(Path()), (std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 'a', 'b', 'c'}));
    EXPECT_EQ(file.Read(error).value_or(""), "abc");
    // Two bytes are fewer than the mark itself, so this also covers a read where a three-byte
    // prefix can't be compared.
    WriteBytes(Path(), {'x', 'y'});
    EXPECT_EQ(file.Read(error).value_or(""), "xy") << "a file without a byte-order mark reads whole";
}

TEST_F(SaveFileTest, ABadFileReadsAsNoTextWithItsReason) {
    std::string error;
    ASSERT_TRUE(file.Write(kPassword, R"({"Quality":"{\"level\":2}"})", error)) << error;
    const std::vector<uint8_t> good = FileBytes(Path());
    // The cases below rely on two full blocks: 20 bytes ends inside the second one, and one byte
    // less leaves 31.
    ASSERT_EQ(good.size(), 32u);
    std::vector<uint8_t> lastByteFlipped = good;
    // XOR with a non-zero value is sure to change the byte. In CBC a changed cipher byte garbles
    // its whole plaintext block, and the last block is the one that holds the padding.
    lastByteFlipped.back() ^= 0x5A;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"truncated inside a block", std::vector<uint8_t>(good.begin(), good.begin() + 20), "whole number of 16-byte blocks"},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), "whole number of 16-byte blocks"},
        {"last block damaged", lastByteFlipped, "padding"},
    };
    for (const Case& c : cases) {
        WriteBytes(Path(), c.bytes);
        // Without this, a reason left by the previous case could satisfy the search below.
        error.clear();
        EXPECT_FALSE(file.Read(kPassword, error).has_value()) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(SaveFileTest, AnotherPasswordOrAnotherSaltNeverGivesTheTextBack) {
    std::string error;
    const std::string text = R"({"Parental":"{\"age\":12}"})";
    ASSERT_TRUE(file.Write(kPassword, text, error)) << error;
    SaveFile otherSalt{"config.bin", dir.path().string(), {8, 7, 6, 5, 4, 3, 2, 1}};
    // Compares texts and does not demand a failure, because a wrong key can by chance yield valid
    // padding and so return some other text.
    EXPECT_NE(file.Read("tk4vomrel2", error).value_or(""), text);
    EXPECT_NE(otherSalt.Read(kPassword, error).value_or(""), text);
}

TEST_F(SaveFileTest, ExistsOnlyForARegularFileAtAPlainNameInAFolder) {
    std::string error;
    ASSERT_TRUE(file.Write("x", error)) << error;
    EXPECT_TRUE(file.Exists());
    // Serves two rows below: a name that is a directory, and a start for "../config.bin", which
    // from here leads to the file that does exist.
    fs::create_directory(dir.path() / "folder");
    const std::string folder = dir.path().string();
    // The explicit length 12 keeps the NUL and the x in the last name. Built from the bare literal
    // it would stop after 10 characters and name the existing file.
    const SaveFile noNames[] = {
        SaveFile{"", folder, kSalt},
        SaveFile{"config.bin", "", kSalt},
        SaveFile{"config.bin", "  ", kSalt},
        SaveFile{"folder", folder, kSalt},
        SaveFile{"../config.bin", folder + "/folder", kSalt},
        SaveFile{std::string("config.bin\0x", 12), folder, kSalt},
    };
    for (const SaveFile& f : noNames) {
        EXPECT_FALSE(f.Exists()) << "\"" << f.Name() << "\" in \"" << f.Path() << "\"";
        EXPECT_FALSE(f.Read(error).has_value());
    }
    EXPECT_FALSE(SaveFile("../config.bin", folder + "/folder", kSalt).Write("y", error)) << "a name never leaves its folder";
    // Still "x", so the refused write of "y" did not reach the file through the parent path.
    EXPECT_EQ(file.Read(error).value_or(""), "x");
}

TEST_F(SaveFileTest, AWriteTheFileSystemRefusesKeepsTheOldFileAndSaysWhy) {
    std::string error;
    ASSERT_TRUE(file.Write(kPassword, "{\"old\":1}", error)) << error;
    // A folder standing where the temporary file would go makes its creation fail.
    fs::create_directory(dir.path() / "config.bin.tmp");
    error.clear();
    EXPECT_FALSE(file.Write(kPassword, "{\"new\":2}", error));
    EXPECT_NE(error.find("config.bin.tmp"), std::string::npos) << error;
    EXPECT_EQ(file.Read(kPassword, error).value_or(""), "{\"old\":1}");

    // Write does not create a missing folder; it fails, and the read after it finds nothing.
    SaveFile inMissingFolder{"config.bin", (dir.path() / "missing").string(), kSalt};
    EXPECT_FALSE(inMissingFolder.Write(kPassword, "{}", error));
    EXPECT_FALSE(inMissingFolder.Read(kPassword, error).has_value());
}

TEST_F(SaveFileTest, DeleteRemovesTheFileAndAMissingFileIsNoError) {
    std::string error;
    ASSERT_TRUE(file.Write("x", error)) << error;
    EXPECT_TRUE(file.Delete(error)) << error;
    EXPECT_FALSE(file.Exists());
    EXPECT_TRUE(file.Delete(error)) << error;
}
