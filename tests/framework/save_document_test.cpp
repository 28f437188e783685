/*
 * Drives the save document through real files in a temporary folder and checks what each kind of
 * read gives back afterwards. Documents are told apart by a seed that is also their version
 * number, so a test can name the document it expects in the main file, in the backup or from a
 * load. The fault injector, called before a write step, is used to refuse steps and also to look
 * at the files between them. It stays installed across saves, so a test that sets it has to clear
 * it before it saves normally again. The last tests cover the forms that need no save file:
 * compressed text, raw bytes and the asset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/save/crc32.hpp"
#include "framework/save/save_binary.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_document_asset.hpp"
#include "framework/save/save_file_format.hpp"
#include "framework/system/convert.hpp"
#include "framework/system/gzip.hpp"
#include "tests/framework/save_test_support.hpp"
#include "tests/framework/system_printers.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using namespace SaveTestSupport;
namespace fs = std::filesystem;

namespace {

// Shared by the tests here that need a cipher; the save file's check word depends on its first
// four bytes.
const std::vector<uint8_t> kKey = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                   0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xF0, 0x01};
// Differs from kKey from the first byte on, so this key can already be told apart at the check
// word.
const std::vector<uint8_t> kOtherKey = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                                        0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};
// Same first four bytes as kKey, so it passes the check word and fails only in the body.
const std::vector<uint8_t> kSamePrefixKey = {0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// GoogleTest builds a new fixture object for each test, so files left in folder_ by one test are
// not seen by the next. Within a test the files persist, which is why the table-driven tests clear
// them between cases.
class SaveDocumentTest : public ::testing::Test {
protected:
    // The injector outlives the test that set it, and the lambdas installed here capture locals by
    // reference. A failed ASSERT leaves a test before its own reset line, so without this the next
    // save in the process would call into a dead stack frame.
    void TearDown() override { SaveFileFormat::SetFaultInjector(nullptr); }

    // Saves and loads take this path without an extension; the names below are what the save code
    // derives from it.
    std::string Base() const { return folder_.File("savegame"); }
    std::string Main() const { return Base() + ".bin"; }
    std::string Backup() const { return Main() + ".bkp"; }
    std::string Temp() const { return Main() + ".tmp"; }
    // The hard link to the old main file gets this name first and is then moved over the backup,
    // so the backup is replaced in one step.
    std::string BackupLink() const { return Backup() + ".tmp"; }

    // The seed of the whole document this file holds by itself (no fall-back to the backup); 0 when the
    // file is missing, -1 when it holds anything else.
    int SeedOf(const std::string& path) const {
        // Tested first so that absent (0) and unreadable (-1) stay distinct in the tables; for the
        // same reason no test saves a document with seed 0 and asks for it here.
        if (!fs::exists(path)) return 0;
        auto read = ReadAlone(path, kKey);
        // The version read names the seed, and the whole tree is compared with one rebuilt from
        // that seed. A file with version 2 around the tree of document 3 therefore gives -1, not
        // 2.
        return read && SameDocument(read, Document(read->Version())) ? read->Version() : -1;
    }

    // The seed goes in as version and as tree content; the comparisons rely on SampleTree giving
    // an equal tree whenever it gets the same seed.
    SaveDocument Document(int seed) const { return SaveDocument(seed, SampleTree(seed)); }

    // Two saves: the main file holds document 2, the backup document 1.
    void SaveTwice(const std::vector<uint8_t>& key) {
        // On a clean folder this save finds no main file and so makes no backup; the second one
        // turns document 1 into the backup.
        ASSERT_TRUE(Document(1).Save(Base(), key));
        ASSERT_TRUE(Document(2).Save(Base(), key));
    }

    // Must live as long as the test, since every path above lies inside it.
    TempFolder folder_;
};

TEST_F(SaveDocumentTest, FileRoundTripKeepsEveryKindWithAndWithoutKey) {
    // The cast gives both elements of the braced list one pointer type; with a bare nullptr the
    // loop's list could not be deduced.
    for (const auto* key : {&kKey, static_cast<const std::vector<uint8_t>*>(nullptr)}) {
        SCOPED_TRACE(key ? "keyed" : "plain");
        SaveDocument written = Document(7);
        // A null pointer becomes an empty span, which is how saving and loading are told that
        // there is no key.
        std::span<const uint8_t> span = key ? std::span<const uint8_t>(*key) : std::span<const uint8_t>();
        ASSERT_TRUE(written.Save(Base(), span));
        auto file = ReadFile(Main());
        // Byte 8, right after the magic and the check word, is the flag: 1 for an enciphered body,
        // 0 for a plain one.
        EXPECT_EQ(file[8], key ? 1 : 0);
        auto read = SaveDocument::Load(Base(), span);
        EXPECT_TRUE(SameDocument(read, written));
        EXPECT_EQ(read->Version(), 7);
        auto weapons = read->Root()->Get("Weapons");
        ASSERT_NE(weapons, nullptr);
        EXPECT_EQ(static_cast<SaveArray&>(*weapons).Count(), 3);
        EXPECT_EQ(SaveValue::AsString(read->Root()->Get("Unicode")), SaveValue::AsString(written.Root()->Get("Unicode")));
        // 2^53 is 9007199254740992, whose low 32 bits are all zero, so a value cut to 32 bits on
        // the way would come back as 0.
        EXPECT_EQ(SaveValue::AsLong(read->Root()->Get("Big")), int64_t{1} << 53);
    }
}

// The size is 4 bytes of magic, 4 of check word and 1 of flag, then a body of 4 version bytes and
// a 4-byte entry count, both zero here: 9 + 8 = 17.
TEST_F(SaveDocumentTest, EmptyPlainDocumentIsSeventeenBytes) {
    ASSERT_TRUE(SaveDocument().Save(Base()));
    auto file = ReadFile(Main());
    ASSERT_EQ(file.size(), 17u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "QVR1");
    const std::vector<uint8_t> body(8, 0);
    // Without a key the check word is the plain CRC-32 of the body, so it can be computed here
    // independently of the writer.
    uint32_t crc = Crc32::Compute(body.data(), body.size());
    // The check word is stored lowest byte first. The top byte is widened to unsigned before the
    // shift, because a byte of 0x80 or more shifted by 24 does not fit in a signed int.
    uint32_t check = file[4] | file[5] << 8 | file[6] << 16 | static_cast<uint32_t>(file[7]) << 24;
    EXPECT_EQ(check, crc);
    EXPECT_EQ(file[8], 0);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 9, file.end()), body);
}

// A null key pointer stands for no key at all, on the writing or on the reading side.
struct KeyCase {
    const char* name;
    const std::vector<uint8_t>* writeKey;
    const std::vector<uint8_t>* readKey;
    bool readable;
};

// A plain file stays readable when a key is offered, while an enciphered one needs exactly its own
// key. The last case gets past the check on the first four key bytes and has to be refused later.
TEST_F(SaveDocumentTest, KeyCombinations) {
    const std::vector<KeyCase> cases = {
        {"plain, read plain", nullptr, nullptr, true},
        {"plain, read with a key", nullptr, &kKey, true},
        {"keyed, read with it", &kKey, &kKey, true},
        {"keyed, read without a key", &kKey, nullptr, false},
        {"keyed, read with another key", &kKey, &kOtherKey, false},
        {"keyed, read with a key sharing its first four bytes", &kKey, &kSamePrefixKey, false},
    };
    auto span = [](const std::vector<uint8_t>* key) {
        return key ? std::span<const uint8_t>(*key) : std::span<const uint8_t>();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the main file gone, the save has nothing to turn into a backup. Otherwise a case
        // that must be unreadable could fall back to a document an earlier case had left behind.
        fs::remove(Main());
        SaveDocument written = Document(3);
        ASSERT_TRUE(written.Save(Base(), span(c.writeKey)));
        auto read = SaveDocument::Load(Base(), span(c.readKey));
        if (c.readable) {
            EXPECT_TRUE(SameDocument(read, written));
        } else {
            EXPECT_EQ(read, nullptr);
        }
    }
}

// The damage function gets both paths after two saves, so document 2 is in the main file and
// document 1 in the backup when it runs.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& main, const std::string& backup)> damage;
    int expected;  // the seed of the document that comes back, 0 for absent
};

// Changes one byte and keeps the length. It returns void because GoogleTest's ASSERT macros can
// only be used in functions that do; the assertion keeps an offset beyond a short file from
// writing outside the buffer.
void Patch(const std::string& path, size_t offset, uint8_t value) {
    auto bytes = ReadFile(path);
    ASSERT_LT(offset, bytes.size());
    bytes[offset] = value;
    WriteFile(path, bytes);
}

void Truncate(const std::string& path, size_t size) { fs::resize_file(path, size); }

// Replaces the file with one whose header and check word are sound around a body that does not parse.
void WriteUnparsableBody(const std::string& path, const std::vector<uint8_t>& key) {
    // Written under a name of its own and then moved into place, so that path's own backup is left
    // alone; the case that uses this expects document 1 to be still in there.
    const std::string crafted = path + ".crafted";
    // Header space, then version 0, one entry "a" of unknown type 9.
    std::vector<uint8_t> file = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 9, 1};
    // The first 9 bytes are room that Write fills with the header, so the check word fits the body
    // and only the parser can object to it.
    std::string error;
    ASSERT_TRUE(SaveFileFormat::Write(crafted, file, key, error)) << error;
    fs::rename(crafted, path);
}

TEST_F(SaveDocumentTest, DamagedFilesFallBackToTheBackup) {
    // Offsets follow the header: 0 to 3 magic, 4 to 7 check word, 8 flag, body from 9. Patching 5
    // hits the check word and 20 the body; cutting to 6 ends inside the check word, and cutting to
    // 12 leaves 3 body bytes. The XOR with the byte read back makes sure that the patched value
    // really differs. An expected 1 means that the backup answered, and 0 that neither file could.
    const std::vector<DamageCase> cases = {
        {"sound", [](auto&, auto&) {}, 2},
        {"bad magic", [](auto& m, auto&) { Patch(m, 0, 'X'); }, 1},
        {"bad check word", [](auto& m, auto&) { Patch(m, 5, ReadFile(m)[5] ^ 0x01); }, 1},
        {"flag 0 on an enciphered body", [](auto& m, auto&) { Patch(m, 8, 0); }, 1},
        {"flag 2", [](auto& m, auto&) { Patch(m, 8, 2); }, 1},
        {"one body byte changed", [](auto& m, auto&) { Patch(m, 20, ReadFile(m)[20] ^ 0x40); }, 1},
        {"truncated body", [](auto& m, auto&) { Truncate(m, fs::file_size(m) - 3); }, 1},
        {"truncated header", [](auto& m, auto&) { Truncate(m, 6); }, 1},
        {"empty main", [](auto& m, auto&) { Truncate(m, 0); }, 1},
        {"main missing", [](auto& m, auto&) { fs::remove(m); }, 1},
        {"main is a folder", [](auto& m, auto&) { fs::remove(m); fs::create_directory(m); }, 1},
        {"sound check word, body does not parse", [](auto& m, auto&) { WriteUnparsableBody(m, kKey); }, 1},
        {"both missing", [](auto& m, auto& b) { fs::remove(m); fs::remove(b); }, 0},
        {"main missing, backup damaged", [](auto& m, auto& b) { fs::remove(m); Patch(b, 0, 'X'); }, 0},
        {"both damaged", [](auto& m, auto& b) { Patch(m, 0, 'X'); Truncate(b, 12); }, 0},
        {"backup damaged, main sound", [](auto&, auto& b) { Patch(b, 0, 'X'); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One case leaves a folder under the main file's name, and a rename cannot put a file over
        // a folder.
        fs::remove_all(Main());
        fs::remove(Backup());
        SaveTwice(kKey);
        c.damage(Main(), Backup());
        auto read = SaveDocument::Load(Base(), kKey);
        if (c.expected == 0) {
            EXPECT_EQ(read, nullptr);
        } else {
            EXPECT_TRUE(SameDocument(read, Document(c.expected)));
        }
    }
}

TEST_F(SaveDocumentTest, DamagedMainFileIsReportedAsAWarning) {
    SaveTwice(kKey);
    Patch(Main(), 0, 'X');
    // Cleared after the damage, so the warning found below can only come from this load.
    TestSupport::LogCapture::Get().Clear();
    // The load still succeeds, through the backup; the warning is the only sign that the main file
    // was bad.
    ASSERT_NE(SaveDocument::Load(Base(), kKey), nullptr);
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning, "no \"QVR1\" magic"));
}

// The backup is moved to the name that a backup of the backup would have. If reading a path ending
// in ".bkp" also tried a fall-back, the first read would find document 1 there. The second read
// shows that the moved file is sound, so the null comes from not looking for it.
TEST_F(SaveDocumentTest, ReadingABackupDirectlyNeverLooksForItsBackup) {
    SaveTwice(kKey);
    fs::rename(Backup(), Backup() + ".bkp");
    EXPECT_EQ(SaveDocument::LoadFromBinary(Backup(), kKey), nullptr);
    EXPECT_TRUE(SameDocument(SaveDocument::LoadFromBinary(Backup() + ".bkp", kKey), Document(1)));
}

// Each case starts with document 2 in the main file and 1 in the backup, then tries to save
// document 3 while the listed steps are refused.
struct FaultCase {
    const char* name;
    std::vector<SaveFileFormat::WriteStep> refused;
    bool saved;
    int mainSeed;    // the document the main file holds by itself afterwards, 0 when it is absent
    int backupSeed;  // the document the backup holds afterwards
    int readSeed;    // the document a read returns afterwards
    bool tempLeft;
};

// A false answer does not always mean that the files are unchanged: when only the last folder sync
// is refused, the moves are already done and the main file holds document 3. In each case a read
// still returns document 2 or 3.
TEST_F(SaveDocumentTest, FailedWriteStepsNeverLoseTheSavedDocuments) {
    using Step = SaveFileFormat::WriteStep;
    const std::vector<FaultCase> cases = {
        {"CreateTemp", {Step::CreateTemp}, false, 2, 1, 2, false},
        {"WriteTemp", {Step::WriteTemp}, false, 2, 1, 2, true},
        {"SyncTemp", {Step::SyncTemp}, false, 2, 1, 2, true},
        {"SyncFolder", {Step::SyncFolder}, false, 2, 1, 2, true},
        // A refused link is a folder without hard links: the write moves the main file instead.
        {"LinkMainToBackupTemp", {Step::LinkMainToBackupTemp}, true, 3, 2, 3, false},
        {"LinkMainToBackupTemp, then MoveMainToBackup", {Step::LinkMainToBackupTemp, Step::MoveMainToBackup}, false, 2,
         1, 2, true},
        {"MoveBackupTempToBackup", {Step::MoveBackupTempToBackup}, false, 2, 1, 2, true},
        // The backup already holds the main file's document, and the main file is still in place.
        {"MoveTempToMain", {Step::MoveTempToMain}, false, 2, 2, 2, true},
        // Without hard links the main file is gone by then, and the backup is what reads back.
        {"LinkMainToBackupTemp, then MoveTempToMain", {Step::LinkMainToBackupTemp, Step::MoveTempToMain}, false, 0, 2,
         2, true},
        {"SyncFolderAfterMoves", {Step::SyncFolderAfterMoves}, false, 3, 2, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Main());
        fs::remove(Backup());
        // Several refused steps leave their temporary file behind, which would spoil the next
        // case's tempLeft check.
        fs::remove(Temp());
        SaveTwice(kKey);
        // True lets a step run and false makes it fail. The lambda holds references to c and this
        // test's locals, so it must be taken out before they go.
        SaveFileFormat::SetFaultInjector(
            [&](Step step) { return std::find(c.refused.begin(), c.refused.end(), step) == c.refused.end(); });
        if (!c.saved) TestSupport::ExpectError(std::string("Error writing savegame:"));
        EXPECT_EQ(Document(3).Save(Base(), kKey), c.saved);
        // Removed before the checks, because the save of document 4 below has to run with every
        // step allowed.
        SaveFileFormat::SetFaultInjector(nullptr);
        EXPECT_EQ(SeedOf(Main()), c.mainSeed);
        EXPECT_EQ(SeedOf(Backup()), c.backupSeed);
        EXPECT_EQ(fs::exists(Temp()), c.tempLeft);
        // Holds even where moving the link onto the backup was refused: the write takes back the
        // link it made.
        EXPECT_FALSE(fs::exists(BackupLink()));
        EXPECT_TRUE(SameDocument(SaveDocument::Load(Base(), kKey), Document(c.readSeed)));
        // The next save succeeds and clears up.
        ASSERT_TRUE(Document(4).Save(Base(), kKey));
        EXPECT_FALSE(fs::exists(Temp()));
        EXPECT_TRUE(SameDocument(SaveDocument::Load(Base(), kKey), Document(4)));
    }
}

// What a reader finds just before one step of a write runs: the document each file holds by itself
// (see SeedOf), and whether the backup's link name exists.
struct Moment {
    // The step about to run, so the other fields show the state left by the step before it.
    SaveFileFormat::WriteStep step;
    int main, backup;
    bool link;
    // Lets EXPECT_EQ compare whole vectors of moments, including their order and number.
    bool operator==(const Moment&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Moment;
// without it a mismatch is printed as raw bytes.
void PrintTo(const Moment& m, std::ostream* out) {
    *out << SaveFileFormat::StepName(m.step) << " main " << m.main << " backup " << m.backup << (m.link ? " link" : "");
}

// One observed save, with the complete list of steps it must take and what the files hold before
// each of them.
struct MomentCase {
    const char* name;
    int savedBefore;  // documents 1..savedBefore are saved first; the write observed saves the next one
    SaveFileFormat::BackupMode mode;
    bool linksRefused;
    std::vector<Moment> moments;
    int mainAfter, backupAfter;
};

// Every step is one system call on the files (the stale link's removal touches neither the main file
// nor the backup), so the files as they are between steps are everything a reader can ever find.
TEST_F(SaveDocumentTest, ReaderFindsAWholeMainFileAtEveryMomentOfASave) {
    using Step = SaveFileFormat::WriteStep;
    using Mode = SaveFileFormat::BackupMode;
    // A step's effect shows in the row after it. In the later save, the row for
    // MoveBackupTempToBackup reads main 3, backup 2 with the link present, and the next row reads
    // main 3, backup 3 without it. The link steps are absent when there is no main file yet, or
    // when KeepExisting finds a backup to keep.
    const std::vector<MomentCase> cases = {
        {"first save",
         0,
         Mode::Rotate,
         false,
         {{Step::CreateTemp, 0, 0, false},
          {Step::WriteTemp, 0, 0, false},
          {Step::SyncTemp, 0, 0, false},
          {Step::SyncFolder, 0, 0, false},
          {Step::MoveTempToMain, 0, 0, false},
          {Step::SyncFolderAfterMoves, 1, 0, false}},
         1,
         0},
        {"second save makes the backup",
         1,
         Mode::Rotate,
         false,
         {{Step::CreateTemp, 1, 0, false},
          {Step::WriteTemp, 1, 0, false},
          {Step::SyncTemp, 1, 0, false},
          {Step::SyncFolder, 1, 0, false},
          {Step::LinkMainToBackupTemp, 1, 0, false},
          {Step::MoveBackupTempToBackup, 1, 0, true},
          {Step::MoveTempToMain, 1, 1, false},
          {Step::SyncFolderAfterMoves, 2, 1, false}},
         2,
         1},
        {"later save replaces the backup",
         3,
         Mode::Rotate,
         false,
         {{Step::CreateTemp, 3, 2, false},
          {Step::WriteTemp, 3, 2, false},
          {Step::SyncTemp, 3, 2, false},
          {Step::SyncFolder, 3, 2, false},
          {Step::LinkMainToBackupTemp, 3, 2, false},
          {Step::MoveBackupTempToBackup, 3, 2, true},
          {Step::MoveTempToMain, 3, 3, false},
          {Step::SyncFolderAfterMoves, 4, 3, false}},
         4,
         3},
        {"keeping the backup",
         3,
         Mode::KeepExisting,
         false,
         {{Step::CreateTemp, 3, 2, false},
          {Step::WriteTemp, 3, 2, false},
          {Step::SyncTemp, 3, 2, false},
          {Step::SyncFolder, 3, 2, false},
          {Step::MoveTempToMain, 3, 2, false},
          {Step::SyncFolderAfterMoves, 4, 2, false}},
         4,
         2},
        {"keeping a backup that does not exist yet makes one",
         1,
         Mode::KeepExisting,
         false,
         {{Step::CreateTemp, 1, 0, false},
          {Step::WriteTemp, 1, 0, false},
          {Step::SyncTemp, 1, 0, false},
          {Step::SyncFolder, 1, 0, false},
          {Step::LinkMainToBackupTemp, 1, 0, false},
          {Step::MoveBackupTempToBackup, 1, 0, true},
          {Step::MoveTempToMain, 1, 1, false},
          {Step::SyncFolderAfterMoves, 2, 1, false}},
         2,
         1},
        // The fall-back: between its two moves only the backup holds a saved document.
        {"hard links refused",
         3,
         Mode::Rotate,
         true,
         {{Step::CreateTemp, 3, 2, false},
          {Step::WriteTemp, 3, 2, false},
          {Step::SyncTemp, 3, 2, false},
          {Step::SyncFolder, 3, 2, false},
          {Step::LinkMainToBackupTemp, 3, 2, false},
          {Step::MoveMainToBackup, 3, 2, false},
          {Step::MoveTempToMain, 0, 3, false},
          {Step::SyncFolderAfterMoves, 4, 3, false}},
         4,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Main());
        fs::remove(Backup());
        // With savedBefore at 3 this leaves main 3 and backup 2, the state the first row of such a
        // case expects.
        for (int seed = 1; seed <= c.savedBefore; ++seed) ASSERT_TRUE(Document(seed).Save(Base(), kKey));
        std::vector<Moment> seen;
        // Used as an observer: it runs before each step, records what the files hold then, and
        // lets the step go on unless this case refuses links.
        SaveFileFormat::SetFaultInjector([&](Step step) {
            seen.push_back({step, SeedOf(Main()), SeedOf(Backup()), fs::exists(BackupLink())});
            return !(c.linksRefused && step == Step::LinkMainToBackupTemp);
        });
        EXPECT_TRUE(Document(c.savedBefore + 1).Save(Base(), kKey, c.mode));
        SaveFileFormat::SetFaultInjector(nullptr);
        // Compares the sequence exactly, so a step that is added, dropped or reordered in the
        // writer fails here and needs its table rows changed.
        EXPECT_EQ(seen, c.moments);
        EXPECT_EQ(SeedOf(Main()), c.mainAfter);
        EXPECT_EQ(SeedOf(Backup()), c.backupAfter);
        EXPECT_FALSE(fs::exists(Temp()));
        EXPECT_FALSE(fs::exists(BackupLink()));
        // Only the owner may read and write the save file, mode 0600; the mask keeps just the
        // ordinary permission bits.
        EXPECT_EQ(fs::status(Main()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// A crash between the link and its move leaves the link name behind, holding a whole saved document.
TEST_F(SaveDocumentTest, StaleBackupLinkIsReplacedAndNeverRead) {
    SaveTwice(kKey);
    // Document 9 is sound and uses the same key, so if it is not read, that is due to the name it
    // lies under and not to its content. Its seed is used nowhere else in the test, so it would
    // show up at once.
    ASSERT_TRUE(Document(9).Save(folder_.File("other"), kKey));
    fs::copy_file(folder_.File("other.bin"), BackupLink());

    EXPECT_TRUE(SameDocument(SaveDocument::Load(Base(), kKey), Document(2)));
    // Creating a hard link fails when the name is taken, so the save must clear the stale link
    // first. Backup 2 below shows that the new link was moved there and not the stale document 9.
    ASSERT_TRUE(Document(3).Save(Base(), kKey));
    EXPECT_FALSE(fs::exists(BackupLink()));
    EXPECT_EQ(SeedOf(Main()), 3);
    EXPECT_EQ(SeedOf(Backup()), 2);

    // With neither save file left, the stale link is still not a save.
    fs::copy_file(folder_.File("other.bin"), BackupLink());
    fs::remove(Main());
    fs::remove(Backup());
    EXPECT_EQ(SaveDocument::Load(Base(), kKey), nullptr);
    EXPECT_EQ(SaveDocument::LoadFromBinary(Main(), kKey), nullptr);
}

TEST_F(SaveDocumentTest, WriteFailuresAreLoggedAndAnsweredFalse) {
    TestSupport::ExpectError("Error writing savegame:create ");
    // The parent folder does not exist and saving does not create it, so the very first step
    // fails.
    EXPECT_FALSE(Document(1).Save(folder_.File("missing-folder/savegame"), kKey));

    TestSupport::ExpectError("Error writing savegame:the cipher key has fewer than 4 bytes");
    // One byte short of the four that the check word takes from a key.
    const std::vector<uint8_t> shortKey = {1, 2, 3};
    EXPECT_FALSE(Document(1).Save(Base(), shortKey));
    EXPECT_FALSE(fs::exists(Main()));

    auto loop = std::make_shared<SaveObject>();
    // An object that contains itself would nest without end; the depth limit turns that into an
    // error, before a temporary file is made.
    loop->Set("self", loop);
    TestSupport::ExpectError("Error writing savegame:the save tree nests deeper");
    EXPECT_FALSE(SaveDocument(0, loop).Save(Base(), kKey));
    // Breaks the cycle of shared pointers, which would otherwise keep the object alive for good.
    loop->Set("self", nullptr);
    EXPECT_FALSE(fs::exists(Temp()));  // nothing was touched
}

// There is no earlier main file to keep, so a missing backup is the normal state after one save.
TEST_F(SaveDocumentTest, FirstSaveMakesNoBackup) {
    ASSERT_TRUE(Document(1).Save(Base(), kKey));
    EXPECT_TRUE(fs::exists(Main()));
    EXPECT_FALSE(fs::exists(Backup()));
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(SaveDocumentTest, CompressedFormRoundTripsAndRejectsBadText) {
    SaveDocument written = Document(5);
    std::string text = written.ToCompressedBase64String();
    ASSERT_FALSE(text.empty());
    // The text must be a single line, without the line breaks some Base64 encoders insert.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_TRUE(SameDocument(SaveDocument::FromCompressedBase64String(text), written));
    // The compressed form is the body alone: no header, no cipher.
    auto gz = System::Convert::FromBase64String(text);
    // The second argument caps the expanded size, here at 1 MiB, which is ample for the sample
    // tree.
    EXPECT_EQ(System::Gzip::Decompress(*gz, 1 << 20), written.ToRawBytes());

    EXPECT_EQ(SaveDocument::FromCompressedBase64String(""), nullptr);

    // The reason is the part of the warning that shows which stage refused the text: Base64, gzip
    // or the body parser.
    struct Bad {
        const char* name;
        std::string text;
        const char* reason;
    };
    // One byte over the limit. Zeros compress to very little, so the text is short and only the
    // expanded size can be objected to.
    std::vector<uint8_t> bomb(SaveLimits::MaxBodyBytes + 1, 0);
    // The cut length is rounded down to a multiple of 4 to stay valid Base64, so the failure comes
    // from gzip: a text of 1004 characters gives 502, then 500. The five-byte body holds a whole
    // version but only one of the four bytes of the entry count.
    const std::vector<Bad> bad = {
        {"not Base64", "%%%", "not Base64"},
        {"Base64 of plain bytes", System::Convert::ToBase64String(std::vector<uint8_t>{1, 2, 3, 4}), "damaged"},
        {"cut short", text.substr(0, text.size() / 2 / 4 * 4), "ends early"},
        {"body that does not parse",
         System::Convert::ToBase64String(*System::Gzip::Compress(std::vector<uint8_t>{0, 0, 0, 0, 9})), "ends early"},
        {"expands beyond the body limit", System::Convert::ToBase64String(*System::Gzip::Compress(bomb)),
         "expands beyond"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        TestSupport::ExpectWarning(std::string("Reading data from compress exception:"));
        // Two neighbouring cases both expect "ends early", so a warning kept from the first would
        // satisfy the second.
        TestSupport::LogCapture::Get().Clear();
        EXPECT_EQ(SaveDocument::FromCompressedBase64String(b.text), nullptr);
        EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning, b.reason));
    }

    auto loop = std::make_shared<SaveObject>();
    loop->Set("self", loop);
    TestSupport::ExpectError("Writing compressed save data failed:");
    // Writing has no null to return, so failure is an empty string, which reading in turn answers
    // with null.
    EXPECT_EQ(SaveDocument(0, loop).ToCompressedBase64String(), "");
    loop->Set("self", nullptr);
}

TEST_F(SaveDocumentTest, RawFormAndAsset) {
    // No bytes at all count as an empty document of version 0, not as damage.
    auto empty = SaveDocument::FormRawBytes({});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Version(), 0);
    EXPECT_EQ(empty->Root()->Count(), 0u);

    SaveDocument written = Document(6);
    EXPECT_TRUE(SameDocument(SaveDocument::FormRawBytes(written.ToRawBytes()), written));

    SaveDocumentAsset asset;
    // An asset that was never given data follows the same rule and yields a document.
    EXPECT_NE(asset.Document(), nullptr);
    ASSERT_TRUE(asset.SetDocument(written));
    // The asset stores the body alone, without the file's magic, check word and flag.
    EXPECT_EQ(asset.Data(), written.ToRawBytes());
    EXPECT_TRUE(SameDocument(asset.Document(), written));
    // Three bytes cannot even hold the 4-byte version, so parsing fails and the reason goes to the
    // error string.
    asset.SetData({1, 2, 3});
    std::string error;
    EXPECT_EQ(asset.Document(&error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(SaveDocumentTest, CreationDateOfTheSaveFile) {
    const System::DateTime fallback(2001, 1, 1, System::DateTimeKind::Utc);
    WriteFile(Base(), {1, 2, 3});  // the path without ".bin" is not the save file
    // One form returns the given fallback when the save file is absent, the other an empty
    // optional. Both must ignore the bare file written above.
    EXPECT_EQ(SaveDocument::GetCreationDateUtc(Base(), fallback), fallback);
    EXPECT_EQ(SaveDocument().GetCreationDateUtc(Base()), std::nullopt);
    ASSERT_TRUE(Document(1).Save(Base()));
    auto created = SaveDocument().GetCreationDateUtc(Base());
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->Kind(), System::DateTimeKind::Utc);
    // The fallback lies in 2001, well before any file made by this run, so the result must come
    // from the file itself.
    EXPECT_GT(*created, fallback);
}

}  // namespace
