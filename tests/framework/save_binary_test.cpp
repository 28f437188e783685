/*
 * Pins down the bytes of the save format and the helpers below it: key table, checksum, cipher,
 * Base64 and gzip. Body tests build a tree in a SaveDocument, compare ToRawBytes with literal
 * bytes and read them back with FormRawBytes. A body is a four-byte version and a four-byte count,
 * then for each entry a key, a type byte and a value, with the lowest byte first. Writer and
 * reader build the same key table in the same order, which is what lets a repeated key be stored
 * as a reference.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "framework/save/crc32.hpp"
#include "framework/save/rc4.hpp"
#include "framework/save/save_binary.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_file_format.hpp"
#include "framework/system/convert.hpp"
#include "framework/system/gzip.hpp"
#include "tests/framework/save_test_support.hpp"

using namespace HVFramework::Core;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The key table belongs to the whole document, not to one object: the outer "A" takes index 0, so
// the inner "A" is written as "$0" although it is the first key of its own object.
TEST(SaveBody, NestedRepeatedKeyIsWrittenAsAReference) {
    auto inner = std::make_shared<SaveObject>();
    inner->Set("A", 1);
    SaveDocument document;
    document.Root()->Set("A", inner);
    const std::vector<uint8_t> expected = {
        0x00, 0x00, 0x00, 0x00,                          // version
        0x01, 0x00, 0x00, 0x00,                          // root count
        0x01, 0x41,                                      // key "A", first use
        0x01,                                            // Object
        0x01, 0x00, 0x00, 0x00,                          // count
        0x02, 0x24, 0x30,                                // "$0", the repeat of "A"
        0x04,                                            // Number
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,  // 1.0
    };
    EXPECT_EQ(document.ToRawBytes(), expected);
    auto back = SaveDocument::FormRawBytes(expected);
    ASSERT_NE(back, nullptr);
    auto readInner = back->Root()->Get("A");
    ASSERT_NE(readInner, nullptr);
    EXPECT_EQ(SaveValue::AsInt(static_cast<SaveObject&>(*readInner).Get("A")), 1);
}

TEST(SaveBody, AbsentEntriesAreNeitherWrittenNorCounted) {
    SaveDocument document;
    document.Root()->Set("gone", nullptr);
    auto list = std::make_shared<SaveArray>();
    list->Add(nullptr);
    list->Add(true);
    document.Root()->Set("L", list);
    // Version 0, root count 1 because "gone" is left out, key "L", type 2 for an array, element
    // count 1 because the null is left out, then type 5 and 1 for true. Array elements carry no
    // key. Dropping the null also moves true from index 1 to index 0.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 1, 0, 0, 0, 1, 'L', 2, 1, 0, 0, 0, 5, 1};
    EXPECT_EQ(document.ToRawBytes(), expected);
}

TEST(SaveBody, LongStringsUseAMultiByteLength) {
    SaveDocument document;
    document.Root()->Set("s", std::string(300, 'x'));
    auto raw = document.ToRawBytes();
    // 300 = 0b10_0101100: 0xAC then 0x02
    ASSERT_GT(raw.size(), 12u);
    // Offset 10 follows four version bytes, four count bytes, the key length and the letter "s".
    EXPECT_EQ(raw[10], 3);  // String
    EXPECT_EQ(raw[11], 0xAC);
    EXPECT_EQ(raw[12], 0x02);
    auto back = SaveDocument::FormRawBytes(raw);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(SaveValue::AsString(back->Root()->Get("s")), std::string(300, 'x'));
}

struct MalformedCase {
    const char* name;
    std::vector<uint8_t> body;
    // A fragment of the expected message, so that the rest of the wording can change freely.
    const char* reason;
};

TEST(SaveBody, MalformedBodiesReadAsAbsentWithAReason) {
    // Builds a body that is well formed except for its depth. The 70 levels must stay above
    // SaveLimits::MaxNesting for the case to mean anything.
    std::vector<uint8_t> deep = {0, 0, 0, 0};
    for (int i = 0; i < 70; ++i) {
        deep.insert(deep.end(), {1, 0, 0, 0, 1, 'k', 1});  // count 1, key "k", Object
    }
    // The innermost object has a count of 0, so the bytes are complete and cannot fail as cut
    // short.
    deep.insert(deep.end(), {0, 0, 0, 0});
    // Each body fails for one reason, matched by text so that another check cannot stand in for
    // it. The count case claims 2147483647 entries with four bytes left and must be refused for
    // the count itself. The length 0x7F asks for 127 bytes where three remain, and the five-byte
    // length decodes to 4294967295.
    const std::vector<MalformedCase> cases = {
        {"no version", {0, 0}, "ends early"},
        {"no root count", {0, 0, 0, 0}, "ends early"},
        {"negative count", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "negative"},
        {"count beyond the bytes", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 'a', 5, 1}, "count larger"},
        {"unknown type byte", {0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 9, 1}, "unknown value type 9"},
        {"type byte zero", {0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 1}, "unknown value type 0"},
        {"string length beyond", {0, 0, 0, 0, 1, 0, 0, 0, 0x7F, 'a', 3, 0}, "past the end"},
        {"length of six bytes", {0, 0, 0, 0, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 3, 0}, "out of range"},
        {"length beyond 2^31", {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 3, 0}, "out of range"},
        {"reference outside the table", {0, 0, 0, 0, 1, 0, 0, 0, 2, '$', '3', 5, 1}, "key table"},
        {"number cut short", {0, 0, 0, 0, 1, 0, 0, 0, 1, 'n', 4, 0, 0, 0}, "ends early"},
        {"array element cut short", {0, 0, 0, 0, 1, 0, 0, 0, 1, 'l', 2, 1, 0, 0, 0, 4, 0, 0, 0}, "ends early"},
        {"nested too deep", deep, "nest deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(SaveDocument::FormRawBytes(c.body, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Bytes this writer never produces but that other writers of the format may: they read by the
// format's rules rather than failing.
TEST(SaveBody, ReadsFormsOtherWritersMayProduce) {
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        bool flag;
        // Distinct keys after reading, not the count in the bytes: two entries for "a" are
        // announced as 2 but leave one.
        size_t count;
    };
    const std::vector<Case> cases = {
        {"a bool byte other than 0 or 1 reads as true", {0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 5, 0x02}, true, 1},
        {"a repeated key replaces the earlier value", {0, 0, 0, 0, 2, 0, 0, 0, 1, 'a', 5, 1, 1, 'a', 5, 0}, false, 1},
        {"a repeated key given as a reference", {0, 0, 0, 0, 2, 0, 0, 0, 1, 'a', 5, 0, 2, '$', '0', 5, 1}, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto document = SaveDocument::FormRawBytes(c.body, &error);
        ASSERT_NE(document, nullptr) << error;
        EXPECT_EQ(document->Root()->Count(), c.count);
        EXPECT_EQ(SaveValue::AsBool(document->Root()->Get("a")), c.flag);
    }
}

TEST(SaveFileHeader, OnlyAFlagOfExactlyOneMeansEnciphered) {
    const std::vector<uint8_t> body = {0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 5, 1};
    const std::vector<uint8_t> key = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    for (uint8_t flag : {uint8_t{0}, uint8_t{2}, uint8_t{0xFF}}) {
        SCOPED_TRACE(static_cast<int>(flag));
        // The checksum covers the body alone, not the marker or the flag, and is stored lowest
        // byte first. With the four marker bytes and the flag the header comes to nine bytes.
        uint32_t check = Crc32::Compute(body.data(), body.size());
        std::vector<uint8_t> file = {'Q', 'V', 'R', '1', static_cast<uint8_t>(check), static_cast<uint8_t>(check >> 8),
                                     static_cast<uint8_t>(check >> 16), static_cast<uint8_t>(check >> 24), flag};
        file.insert(file.end(), body.begin(), body.end());
        // A plain body reads with or without a key: the key is ignored.
        for (bool withKey : {false, true}) {
            // Unseal takes a buffer it may change, so each attempt gets its own copy of the file.
            std::vector<uint8_t> copy = file;
            std::string reason;
            ASSERT_TRUE(SaveFileFormat::Unseal(copy, withKey ? std::span<const uint8_t>(key) : std::span<const uint8_t>(), reason))
                << reason;
            EXPECT_EQ(std::vector<uint8_t>(copy.begin() + SaveDocument::HeaderSize, copy.end()), body);
        }
    }
}

TEST(SaveBody, WriterRefusesTreesItCouldNotReadBack) {
    // A value that contains itself.
    auto loop = std::make_shared<SaveObject>();
    loop->Set("self", loop);
    SaveDocument cyclic(0, loop);
    std::string error;
    // Following the loop would never end, so the nesting limit is what stops the writer; it
    // returns no bytes rather than a partial body.
    EXPECT_TRUE(cyclic.ToRawBytes(&error).empty());
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    loop->Set("self", nullptr);  // break the cycle so the tree can be freed

    // Exactly the deepest nesting the reader accepts still round-trips.
    auto root = std::make_shared<SaveObject>();
    SaveObject* at = root.get();
    // Starts at 1 because the root is itself a level. With a limit of 3 the loop would add two
    // children, making three nested objects.
    for (int depth = 1; depth < SaveLimits::MaxNesting; ++depth) {
        auto child = std::make_shared<SaveObject>();
        at->Set("c", child);
        at = child.get();
    }
    auto raw = SaveDocument(0, root).ToRawBytes();
    ASSERT_FALSE(raw.empty());
    EXPECT_NE(SaveDocument::FormRawBytes(raw), nullptr);

    // A shared subtree doubling at every level grows past the body limit without exhausting memory.
    auto wide = std::make_shared<SaveArray>();
    wide->Add(std::string(1 << 16, 'x'));
    // Each round puts the same array in twice, so memory holds the 65536 characters once while the
    // written form doubles. Twelve rounds give 4096 copies, or 268435456 bytes, which the writer
    // must refuse before producing them.
    for (int i = 0; i < 12; ++i) {
        auto doubled = std::make_shared<SaveArray>();
        doubled->Add(wide);
        doubled->Add(wide);
        wide = doubled;
    }
    SaveDocument huge;
    huge.Root()->Set("w", wide);
    EXPECT_TRUE(huge.ToRawBytes(&error).empty());
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

TEST(KeyStore, WriterAndReaderTablesAgree) {
    KeyStore writer;
    EXPECT_EQ(writer.AddText("a"), "a");
    EXPECT_EQ(writer.AddText("b"), "b");
    EXPECT_EQ(writer.AddText("a"), "$0");
    EXPECT_EQ(writer.AddText("b"), "$1");
    // Get both resolves references and records new keys, so the order of these calls matters. The
    // table ends as "a", "b", " $0", "$-1" at indexes 0 to 3. Resolved references are not
    // recorded, or "$-1" would sit at a higher index than 3.
    KeyStore reader;
    EXPECT_EQ(reader.Get("a"), "a");
    EXPECT_EQ(reader.Get("b"), "b");
    EXPECT_EQ(reader.Get("$1"), "b");
    EXPECT_EQ(reader.Get(" $0"), " $0");  // not a reference: it does not begin with "$"
    EXPECT_EQ(reader.Get("$ 0 "), "a");
    EXPECT_EQ(reader.Get("$-1"), "$-1");
    EXPECT_EQ(reader.Get("$3"), "$-1");  // index 3 is the entry "$-1"
    EXPECT_EQ(reader.Get("$9"), std::nullopt);
}

TEST(SaveChecksums, Crc32AndRc4MatchPublishedVectors) {
    auto digits = Bytes("123456789");
    EXPECT_EQ(Crc32::Compute(digits.data(), digits.size()), 0xCBF43926u);
    // Feeding the digits in two parts must give the same value as one call, so the state has to
    // carry over between calls to Add.
    Crc32 split;
    split.Add(digits.data(), 4);
    split.Add(digits.data() + 4, 5);
    EXPECT_EQ(split.Value(), 0xCBF43926u);
    EXPECT_EQ(Crc32().Value(), 0u);

    struct Rc4Case {
        const char* key;
        const char* plain;
        std::vector<uint8_t> cipher;
    };
    const std::vector<Rc4Case> cases = {
        {"Key", "Plaintext", {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3}},
        {"Wiki", "pedia", {0x10, 0x21, 0xBF, 0x04, 0x20}},
        {"Secret", "Attack at dawn",
         {0x45, 0xA0, 0x1F, 0x64, 0x5F, 0xC3, 0x5B, 0x38, 0x35, 0x52, 0x54, 0x4B, 0x9B, 0xF5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto key = Bytes(c.key);
        auto data = Bytes(c.plain);
        Rc4(key).ProcessInPlace(data.data(), data.size());
        EXPECT_EQ(data, c.cipher);
        // RC4 deciphers with the same operation, but the key stream advances with each byte. A new
        // object is needed to start it from the beginning again.
        Rc4(key).ProcessInPlace(data.data(), data.size());
        EXPECT_EQ(data, Bytes(c.plain));
    }
}

TEST(Base64, StandardAlphabetWithPadding) {
    // The inputs cover two, one and no padding characters. The bytes FF FE encode with "/", which
    // tells the standard alphabet from the URL one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(System::Convert::ToBase64String(Bytes(plain)), text);
        EXPECT_EQ(System::Convert::FromBase64String(text), Bytes(plain));
    }
    EXPECT_EQ(System::Convert::FromBase64String("Zm9v\r\nYmFy"), Bytes("foobar"));
    // Covers missing, surplus and misplaced padding, data after padding and the URL alphabet's
    // "-". The last text has seven characters besides its space, so its length is wrong even for a
    // reader that skips spaces.
    for (const char* bad : {"Zm9", "Zg=", "Zg===", "=Zg=", "Zg==Zg==", "Zm-v", "Z===", "Zm9v YmF"}) {
        EXPECT_EQ(System::Convert::FromBase64String(bad), std::nullopt) << bad;
    }
}

TEST(Gzip, RoundTripAndBoundedDecompression) {
    std::vector<uint8_t> data(100000, 'a');
    auto packed = System::Gzip::Compress(data);
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ((*packed)[0], 0x1F);
    EXPECT_EQ((*packed)[1], 0x8B);
    // The limit is inclusive: exactly 100000 bytes are accepted, and a limit one byte lower is
    // refused below.
    EXPECT_EQ(System::Gzip::Decompress(*packed, data.size()), data);
    std::string error;
    EXPECT_EQ(System::Gzip::Decompress(*packed, data.size() - 1, &error), std::nullopt);
    EXPECT_NE(error.find("expands beyond"), std::string::npos) << error;
    // A gzip stream ends with a four-byte CRC and a four-byte length. Cutting four bytes leaves
    // the data and the CRC whole, so this checks that a missing length alone is noticed.
    std::vector<uint8_t> truncated(packed->begin(), packed->end() - 4);
    EXPECT_EQ(System::Gzip::Decompress(truncated, data.size(), &error), std::nullopt);
    EXPECT_NE(error.find("ends early"), std::string::npos) << error;
    std::vector<uint8_t> corrupt = *packed;
    corrupt[corrupt.size() - 6] ^= 0xFF;  // the CRC in the trailer
    EXPECT_EQ(System::Gzip::Decompress(corrupt, data.size(), &error), std::nullopt);
    EXPECT_EQ(System::Gzip::Decompress(Bytes("plain text"), 100, &error), std::nullopt);
}

}  // namespace
