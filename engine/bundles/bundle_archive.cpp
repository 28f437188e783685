/*
 * Opens a zip file through libzip, validates it and serves its entries by name. Open checks the
 * file's CRC-32, the zip structure, each entry and then the index, and gives up at the first
 * failure with a message in `error`. Along the way it fills entries_, a sorted map from entry name
 * to libzip index, which the lookups, reads and listings all start from. Folder entries are
 * checked but left out of that map, so they can't be found or listed.
 */
#include "engine/bundles/bundle_archive.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <zip.h>
#include <zlib.h>

#include "engine/content/content_source.hpp"

namespace Engine {
namespace {

zip_t* Zip(void* p) { return static_cast<zip_t*>(p); }

std::string ZipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Makes an entry name printable for messages: control bytes become escapes, so a newline shows as
// \x0a and can't split a log line. Bytes from 0x80 up pass unchanged, which keeps UTF-8 names
// readable; the unsigned char stops them from comparing as negative and being escaped.
std::string Shown(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02x}", c);
        else out.push_back(static_cast<char>(c));
    }
    return out;
}

// A missing or null key counts as an empty list and succeeds. Anything but a list, or an element
// that is not a non-empty string, fails, and `out` may then already hold the names before it.
bool ReadNames(const nlohmann::json& j, const char* key, std::vector<std::string>& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = fmt::format("{}: {}: expected a list of names", BundleIndex::kEntryName, key);
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& v = (*it)[i];
        if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
            error = fmt::format("{}: {}[{}]: expected a name (value {})", BundleIndex::kEntryName, key, i, v.dump());
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<std::uint32_t> Crc32OfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<char> buffer(1 << 20);
    uLong crc = crc32(0L, Z_NULL, 0);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually comes up short and sets the fail bit, yet its bytes still count,
        // hence gcount. A file of 1.5 MiB gives 1048576 bytes, then 524288.
        std::streamsize n = in.gcount();
        if (n > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), static_cast<uInt>(n));
    }
    // Reaching the end sets eofbit and failbit, so only badbit tells a real read error.
    if (in.bad()) return std::nullopt;
    return static_cast<std::uint32_t>(crc);
}

std::unique_ptr<BundleArchive> BundleArchive::Open(const std::string& path, std::optional<std::uint32_t> expectedCrc,
                                                   const BundleLimits& limits, std::string& error) {
    if (expectedCrc) {
        std::optional<std::uint32_t> crc = Crc32OfFile(path);
        if (!crc) {
            error = fmt::format("cannot read {}", path);
            return nullptr;
        }
        if (*crc != *expectedCrc) {
            error = fmt::format("CRC-32 mismatch: the file has {:08x}, expected {:08x}", *crc, *expectedCrc);
            return nullptr;
        }
    }
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!za) {
        error = fmt::format("not a readable bundle archive: {}", ZipErrorText(code));
        return nullptr;
    }
    std::unique_ptr<BundleArchive> archive(new BundleArchive());
    // From here the archive owns the handle, so each early return below closes it through the
    // destructor.
    archive->zip_ = za;
    zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        error = fmt::format("the archive holds {} entries, more than the limit of {}", count, limits.maxEntries);
        return nullptr;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // ZIP_FL_ENC_RAW yields the name bytes as stored, without conversion, so the checked name
        // is also the map key. The valid bits are tested because libzip fills only the fields it
        // knows.
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            error = fmt::format("entry {} cannot be read", i);
            return nullptr;
        }
        std::string_view name = st.name;
        // A folder entry ("resources/") carries no content; its name must be as safe as any other.
        std::string_view checked = name;
        bool folder = !checked.empty() && checked.back() == '/';
        if (folder) checked.remove_suffix(1);
        if (!Content::IsSafePath(checked)) {
            error = fmt::format("entry name \"{}\" is not a safe relative path", Shown(name));
            return nullptr;
        }
        if (folder) continue;
        // Compares against the room left instead of adding, so a huge declared size can't wrap the
        // sum. With a limit of 100 and 70 counted, 30 is left: an entry of 30 passes, one of 31 is
        // refused.
        if (st.size > limits.maxExpandedBytes - std::min(archive->expandedBytes_, limits.maxExpandedBytes)) {
            error = fmt::format("entries expand beyond the limit of {} bytes (at \"{}\")", limits.maxExpandedBytes,
                                Shown(name));
            return nullptr;
        }
        archive->expandedBytes_ += st.size;
        // emplace keeps the first entry and reports false for a repeated name, which would
        // otherwise make a lookup by name ambiguous.
        if (!archive->entries_.emplace(std::string(name), static_cast<std::uint64_t>(i)).second) {
            error = fmt::format("entry \"{}\" appears twice", Shown(name));
            return nullptr;
        }
    }
    std::string indexError;
    // Read looks names up in entries_, so this must follow the loop. An absent index leaves
    // indexError empty, which selects the message below.
    std::optional<std::string> indexText = archive->Read(BundleIndex::kEntryName, &indexError);
    if (!indexText) {
        error = indexError.empty() ? fmt::format("no index entry \"{}\"", BundleIndex::kEntryName) : indexError;
        return nullptr;
    }
    // With exceptions off, malformed text parses to a discarded value, which is_object rejects
    // along with arrays and plain values.
    nlohmann::json j = nlohmann::json::parse(*indexText, nullptr, false);
    if (!j.is_object()) {
        error = fmt::format("{}: not a JSON object", BundleIndex::kEntryName);
        return nullptr;
    }
    if (auto n = j.find("name"); n != j.end() && n->is_string()) archive->index_.name = n->get<std::string>();
    if (!ReadNames(j, "assets", archive->index_.assets, error) || !ReadNames(j, "scenes", archive->index_.scenes, error))
        return nullptr;
    for (const std::string& asset : archive->index_.assets) {
        if (archive->AssetEntry(asset).empty()) {
            error = fmt::format("{}: assets: \"{}\" has no file under resources/", BundleIndex::kEntryName, Shown(asset));
            return nullptr;
        }
    }
    for (const std::string& scene : archive->index_.scenes) {
        if (!archive->Has("scenes/" + scene + ".json")) {
            error = fmt::format("{}: scenes: \"{}\" has no file scenes/{}.json", BundleIndex::kEntryName, Shown(scene),
                                Shown(scene));
            return nullptr;
        }
    }
    return archive;
}

BundleArchive::~BundleArchive() {
    // zip_discard closes the archive without writing anything back.
    if (zip_) zip_discard(Zip(zip_));
}

std::optional<std::string> BundleArchive::Read(std::string_view entry, std::string* error) const {
    auto it = entries_.find(entry);
    if (it == entries_.end()) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(Zip(zip_), it->second, ZIP_FL_ENC_RAW, &st) != 0) return std::nullopt;
    zip_file_t* f = zip_fopen_index(Zip(zip_), it->second, 0);
    if (!f) {
        if (error) *error = fmt::format("entry \"{}\": {}", Shown(entry), zip_strerror(Zip(zip_)));
        return std::nullopt;
    }
    // The buffer takes the declared size, which Open has already held to the expansion limit.
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    std::size_t got = 0;
    bool failed = false;
    // zip_fread may return fewer bytes than asked, so it is repeated. A result of 0 here means the
    // entry ended early and counts as a failure.
    while (got < bytes.size()) {
        zip_int64_t n = zip_fread(f, bytes.data() + got, bytes.size() - got);
        if (n <= 0) {
            failed = true;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // The entry must end where its header says: one more byte is an entry larger than declared. libzip
    // checks the entry's CRC-32 when it reaches the end.
    char extra;
    // Only 0 is a proper end; 1 is a surplus byte and a negative result an error. An empty entry
    // skips the loop but still gets this check.
    if (!failed && zip_fread(f, &extra, 1) != 0) failed = true;
    // The text comes from the open file handle, so it must be formatted before zip_fclose.
    if (failed && error) *error = fmt::format("entry \"{}\": {}", Shown(entry), zip_file_strerror(f));
    zip_fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

// Names sharing a prefix are neighbours in the sorted map, so the scan starts at lower_bound and
// stops at the first mismatch. For "scenes", "scenes/A.json" gives "A.json" while
// "scenes/sub/B.json" is skipped. `folder` is passed without a trailing slash, as one is added
// here.
std::vector<std::string> BundleArchive::List(std::string_view folder) const {
    std::vector<std::string> out;
    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (auto it = entries_.lower_bound(prefix); it != entries_.end(); ++it) {
        const std::string& name = it->first;
        if (name.compare(0, prefix.size(), prefix) != 0) break;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        if (rest.find('/') == std::string_view::npos) out.emplace_back(rest);
    }
    return out;
}

std::string BundleArchive::AssetEntry(std::string_view assetName) const {
    std::string json = fmt::format("resources/{}.json", assetName);
    if (Has(json)) return json;
    // The closing dot keeps "Rifle" from matching "Rifle01.png". Among "Rifle.png" and "Rifle.txt"
    // the first in sort order, "Rifle.png", is answered.
    std::string stem = fmt::format("resources/{}.", assetName);
    for (auto it = entries_.lower_bound(stem); it != entries_.end(); ++it) {
        if (it->first.compare(0, stem.size(), stem) != 0) break;
        if (it->first.find('/', stem.size()) == std::string::npos) return it->first;
    }
    return {};
}

}  // namespace Engine
