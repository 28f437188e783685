/*
 * Caches one folder's preferences in a sorted map of typed values and writes them back as a JSON
 * document. Getters, setters and Save all go through Loaded(), which reads the file when the cache
 * is empty or belongs to another folder. Changes set a dirty flag, and Save turns the map into
 * text and hands it to WriteAtomically only when that flag is set. Switching folders, by
 * SetStorageFolder or by a new persistent path in Application, discards unsaved changes.
 */
#include "engine/app/player_prefs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::string explicitFolder;  // empty: follow the persistent data path
    bool loaded = false;
    // The folder that values came from, compared on each access to notice that the effective
    // folder has moved.
    std::string loadedFolder;
    std::map<std::string, Value> values;
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// A run that ends without saving loses its changes, as a process would; the next run reads the file
// again. The folder set by Engine::Initialize (or boot code) stays.
[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("Engine.PlayerPrefs.Values", [] {
    PrefsState& s = State();
    s.loaded = false;
    s.loadedFolder.clear();
    s.values.clear();
    s.dirty = false;
});

// Worked out afresh on every call rather than stored, so a later
// Application::set_persistentDataPath takes effect as long as no explicit folder is set.
std::string EffectiveFolder() {
    const PrefsState& s = State();
    return s.explicitFolder.empty() ? Application::persistentDataPath() : s.explicitFolder;
}

std::string FilePathIn(const std::string& folder) { return (fs::path(folder) / PlayerPrefs::kFileName).string(); }

// JSON has no NaN or infinities; they are written as these texts.
Json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so the cast back in FloatFromJson restores the same float. 0.1f
    // appears in the file as 0.10000000149011612.
    return static_cast<double>(f);
}

bool FloatFromJson(const Json& j, float& out) {
    // Whole numbers are accepted too, so a hand-written 3 in the floats section loads as 3.0f.
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    return false;
}

// Refuses a number that does not fit in int instead of wrapping it: 3000000000 is above
// 2147483647, so the entry is skipped. A value with a fraction or exponent is refused as well,
// because the parser stores it as floating point.
bool IntFromJson(const Json& j, int& out) {
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned and negative ones as signed, so 5
        // takes this branch and -5 the one below. Comparing as unsigned 64-bit keeps huge values
        // from turning negative before the range test.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

void LoadFile(const std::string& path, std::map<std::string, Value>& values) {
    std::error_code ec;
    // A file that does not exist yet is the normal first run, so it gives no warning.
    if (!fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogWarning(fmt::format("PlayerPrefs: cannot read \"{}\"; starting with no preferences", path));
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The false argument turns exceptions off; a syntax error comes back as a discarded value,
    // tested next.
    Json doc = Json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogWarning(fmt::format("PlayerPrefs: \"{}\" is damaged (not a JSON object); starting with no preferences",
                                      path));
        return;
    }
    // Gives null for a missing section without a warning, and the loops below then pass over it.
    auto section = [&](const char* name) -> const Json* {
        auto it = doc.find(name);
        if (it == doc.end()) return nullptr;
        if (!it->is_object()) {
            Debug::LogWarning(fmt::format("PlayerPrefs: \"{}\": section \"{}\" is not an object; skipped", path, name));
            return nullptr;
        }
        return &*it;
    };
    auto skip = [&](const char* sectionName, const std::string& key, const Json& v) {
        Debug::LogWarning(fmt::format("PlayerPrefs: \"{}\": {} value of \"{}\" is unreadable ({}); skipped", path,
                                      sectionName, key, v.dump()));
    };
    // The three sections fill one map, so a key found in several keeps the last one read: "a" as 1
    // in ints and "x" in strings loads as the text "x". Serialize writes a key to one section
    // only.
    if (const Json* ints = section("ints")) {
        for (auto it = ints->begin(); it != ints->end(); ++it) {
            int v = 0;
            if (IntFromJson(it.value(), v)) values[it.key()] = v;
            else skip("ints", it.key(), it.value());
        }
    }
    if (const Json* floats = section("floats")) {
        for (auto it = floats->begin(); it != floats->end(); ++it) {
            float v = 0.0f;
            if (FloatFromJson(it.value(), v)) values[it.key()] = v;
            else skip("floats", it.key(), it.value());
        }
    }
    if (const Json* strings = section("strings")) {
        for (auto it = strings->begin(); it != strings->end(); ++it) {
            if (it.value().is_string()) values[it.key()] = it.value().get<std::string>();
            else skip("strings", it.key(), it.value());
        }
    }
}

// The single way to the cached values for reading or changing them. The reference is to the shared
// state, so changes made through it persist.
PrefsState& Loaded() {
    PrefsState& s = State();
    std::string folder = EffectiveFolder();
    if (!s.loaded || folder != s.loadedFolder) {
        s.values.clear();
        s.dirty = false;
        s.loadedFolder = folder;
        // Set before reading, so a missing or damaged file also counts as loaded and is not read,
        // or warned about, again on every access.
        s.loaded = true;
        LoadFile(FilePathIn(folder), s.values);
    }
    return s;
}

// Sorts the entries into sections by their held type, which is how the type survives the file. A
// key "level" holding 3 lands under "ints", and sections without entries are still written as
// empty objects.
std::string Serialize(const std::map<std::string, Value>& values) {
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
        else strings[key] = std::get<std::string>(value);
    }
    Json doc = Json::object();
    doc["ints"] = std::move(ints);
    doc["floats"] = std::move(floats);
    doc["strings"] = std::move(strings);
    // Invalid UTF-8 in a text is replaced rather than making the whole write fail.
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Writes text to path through path + ".tmp": written, flushed to the disk, then renamed over path, and
// the folder flushed so the rename itself survives a power cut. Answers an error text, empty on success.
std::string WriteAtomically(const std::string& folder, const std::string& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fmt::format("cannot create folder \"{}\": {}", folder, ec.message());
    // Kept in the same folder as the target, because rename cannot move a file across file
    // systems.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("cannot create \"{}\": {}", tmp, std::strerror(errno));
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop moves on by the count returned:
        // 4096 of 5000 bytes taken leaves 904 for the next round.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close and unlink, which may overwrite errno.
            std::string error = fmt::format("cannot write \"{}\": {}", tmp, std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return error;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // Must come before the rename; otherwise a power cut could leave the final name on a file
    // whose contents never reached the disk.
    if (::fsync(fd) != 0) {
        std::string error = fmt::format("cannot flush \"{}\": {}", tmp, std::strerror(errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return error;
    }
    // A late write error can surface here, while the old file is still untouched. The descriptor
    // is not closed a second time on failure, since its number may already be in use again.
    if (::close(fd) != 0) {
        std::string error = fmt::format("cannot close \"{}\": {}", tmp, std::strerror(errno));
        ::unlink(tmp.c_str());
        return error;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string error = fmt::format("cannot replace \"{}\": {}", path, std::strerror(errno));
        ::unlink(tmp.c_str());
        return error;
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // best effort: the file itself is already complete and in place
        ::close(dirFd);
    }
    return {};
}

// T has to be one of the types in Value. get_if gives null for a key of another type, so the
// default is returned with no conversion and no exception.
template <typename T>
T GetAs(const std::string& key, T defaultValue) {
    const PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

// Loads first, so the other entries of the file are in the map and survive the next Save. The old
// value is replaced along with its type, and the state becomes dirty even when the new value is
// equal.
void Put(const std::string& key, Value value) {
    PrefsState& s = Loaded();
    s.values[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetAs<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return GetAs<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetAs<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

// True for a key of any type, so GetInt may still answer its default for a key that exists as
// text.
bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& s = Loaded();
    // Deleting an absent key changes nothing, so it does not cause a write.
    if (s.values.erase(key) != 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& s = Loaded();
    s.values.clear();
    // Set even when the map was already empty, so that DeleteAll and Save also replace a damaged
    // file that had loaded as empty.
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& s = Loaded();
    // Nothing is written without a change, so a missing file is not created and a damaged one
    // stays as it is.
    if (!s.dirty) return true;
    std::string path = FilePathIn(s.loadedFolder);
    std::string error = WriteAtomically(s.loadedFolder, path, Serialize(s.values));
    if (!error.empty()) {
        Debug::LogError(fmt::format("PlayerPrefs: saving failed: {}", error));
        return false;
    }
    // Cleared only after success, so a failed save can be tried again by calling Save once more.
    s.dirty = false;
    return true;
}

// Works on State() rather than Loaded(), so the old folder's file is not read just to be dropped.
// Naming the folder already in use still discards unsaved changes.
void PlayerPrefs::SetStorageFolder(std::string folder) {
    PrefsState& s = State();
    s.explicitFolder = std::move(folder);
    s.loaded = false;
    s.values.clear();
    s.dirty = false;
}

std::string PlayerPrefs::storageFolder() { return EffectiveFolder(); }
std::string PlayerPrefs::filePath() { return FilePathIn(EffectiveFolder()); }

void PlayerPrefs::ResetForTests() { State() = PrefsState{}; }

}  // namespace Engine
