#pragma once
// The save file on disk: header, check word, cipher, and the write sequence through a temporary file
// with the replaced file kept as the backup. SaveDocument is its only user.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace HVFramework::Core::SaveFileFormat {

// The steps of a write, in order. A write that replaces the main file and keeps it as the backup
// links it to "<file>.bkp.tmp", moves that link over "<file>.bkp", then moves the temporary file over
// the main file: each move replaces its target atomically, so the main file (and, once made, the
// backup) exists at every moment of the write. Where the folder refuses hard links, the main file is
// moved over the backup instead (MoveMainToBackup), which leaves no main file until MoveTempToMain.
enum class WriteStep {
    CreateTemp,              // create or truncate "<file>.tmp"
    WriteTemp,               // header and body
    SyncTemp,                // flush the temporary file to storage
    SyncFolder,              // flush the folder, so the temporary file's entry is stored too
    LinkMainToBackupTemp,    // drop a stale "<file>.bkp.tmp", then hard-link the file to that name
    MoveBackupTempToBackup,  // the link becomes "<file>.bkp" (replacing the older backup)
    MoveMainToBackup,        // only where hard links are refused: the file becomes "<file>.bkp"
    MoveTempToMain,          // the temporary file becomes the file
    SyncFolderAfterMoves,
};

const char* StepName(WriteStep step);

// Test seam: when set, it is asked before each step, and answering false makes that step fail as if
// the system had refused it (EPERM; at LinkMainToBackupTemp that means hard links are refused, so
// the write falls back to MoveMainToBackup). Empty by default and after Engine::Reset().
using FaultInjector = std::function<bool(WriteStep step)>;
void SetFaultInjector(FaultInjector injector);

// What a write does with the file it replaces.
enum class BackupMode {
    Rotate,        // the replaced file becomes "<file>.bkp" (replacing the older backup)
    KeepExisting,  // an existing "<file>.bkp" stays as it is and the replaced file is dropped; without
                   // a backup, as Rotate
};

// Writes file = header + body. `file` holds HeaderSize placeholder bytes followed by the plain body;
// the body is enciphered in place when a key is given. False with the reason on failure.
bool Write(const std::string& path, std::vector<uint8_t>& file, std::span<const uint8_t> key, std::string& error,
           BackupMode backupMode = BackupMode::Rotate);

// The in-memory halves of Write and Read. Seal fills the header of `file` (HeaderSize bytes, then the
// plain body) and enciphers the body in place; Unseal checks a whole file's header and check word and
// deciphers its body in place. False with the reason when the key is too short or the file unsound.
bool Seal(std::vector<uint8_t>& file, std::span<const uint8_t> key, std::string& error);
bool Unseal(std::vector<uint8_t>& file, std::span<const uint8_t> key, std::string& reason);

enum class ReadResult { Ok, Missing, Damaged };
// Reads and checks the file at path; on Ok, `file` holds its bytes with the body deciphered in place
// from bodyOffset on.
ReadResult Read(const std::string& path, std::span<const uint8_t> key, std::vector<uint8_t>& file,
                size_t& bodyOffset, std::string& reason);

}  // namespace HVFramework::Core::SaveFileFormat
