/*
 * Turns the manifest's JSON text into bundle records and answers lookups over them. Parse checks
 * every record and gives up on the whole manifest at the first bad one, with an error that names
 * the file, the record and the field. It leaves the name index empty: Setup must run before Get
 * can find parsed bundles, while the other lookups scan the list and need no index.
 */
#include "framework/bundles/manifest.hpp"

#include <cstdint>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/util/string_ordinal_ignore_case_comparer.hpp"

namespace HVFramework::Core::AssetBundles {
namespace {

using nlohmann::json;

// Shortens a value for an error text: 100 bytes become the first 57 plus three dots, 60 in all.
// The replace handler keeps dump from throwing on invalid UTF-8.
std::string Shown(const json& v) {
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Utilities::StringOrdinalIgnoreCaseComparer::Default().Equals(a, b);
}

// Reads one record's members by field name; false with the field's error text.
struct RecordReader {
    // Both members are references, so the record and the error text must outlive the reader.
    const json& j;
    std::string& error;

    bool Fail(const char* field, const json& v, const char* want) {
        error = fmt::format("{}: expected {} (value {})", field, want, Shown(v));
        return false;
    }
    // As in the other readers, a missing or null field is accepted and leaves the default in out;
    // only a value of the wrong kind fails.
    bool Text(const char* field, std::string& out) {
        auto it = j.find(field);
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_string()) return Fail(field, *it, "a text");
        out = it->get<std::string>();
        return true;
    }
    template <class I>
    bool Integer(const char* field, I& out, long long lo, long long hi) {
        auto it = j.find(field);
        if (it == j.end() || it->is_null()) return true;
        // The JSON library stores non-negative whole numbers as unsigned, so they are tried here
        // and negative ones below. For CRC, 4294967295 passes and 4294967296 fails both tests. A
        // value such as 3.0 is not an integer to the library and is refused.
        if (it->is_number_unsigned() && it->get<unsigned long long>() <= static_cast<unsigned long long>(hi)) {
            out = static_cast<I>(it->get<unsigned long long>());
            return true;
        }
        if (it->is_number_integer() && it->get<long long>() >= lo && it->get<long long>() <= hi) {
            out = static_cast<I>(it->get<long long>());
            return true;
        }
        return Fail(field, *it, "a whole number in range");
    }
    bool Flag(const char* field, bool& out) {
        auto it = j.find(field);
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_boolean()) return Fail(field, *it, "true or false");
        out = it->get<bool>();
        return true;
    }
    bool Names(const char* field, std::vector<std::string>& out) {
        auto it = j.find(field);
        if (it == j.end() || it->is_null()) return true;
        if (!it->is_array()) return Fail(field, *it, "a list of texts");
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_string()) {
                // Written out rather than sent through Fail, to give the position of the bad
                // entry.
                error = fmt::format("{}[{}]: expected a text (value {})", field, i, Shown((*it)[i]));
                return false;
            }
            out.push_back((*it)[i].get<std::string>());
        }
        return true;
    }
};

}  // namespace

std::optional<Manifest> Manifest::Parse(std::string_view text, std::string_view fileName, std::string& error) {
    // With exceptions switched off, bad text comes back as a discarded value, tested next.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = fmt::format("{}: not valid JSON", fileName);
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = fmt::format("{}: expected a JSON object (value {})", fileName, Shown(j));
        return std::nullopt;
    }
    Manifest m;
    auto list = j.find("Bundles");
    // A manifest without a list is valid and empty, not an error.
    if (list == j.end() || list->is_null()) return m;
    if (!list->is_array()) {
        error = fmt::format("{}: Bundles: expected a list of bundle records (value {})", fileName, Shown(*list));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& r = (*list)[i];
        std::string where = fmt::format("{}: Bundles[{}]", fileName, i);
        if (!r.is_object()) {
            error = fmt::format("{}: expected a bundle record (value {})", where, Shown(r));
            return std::nullopt;
        }
        auto b = std::make_shared<Bundle>();
        std::string fieldError;
        RecordReader rd{r, fieldError};
        // The chain stops at the first field that fails, so fieldError holds that field's text and
        // the later fields stay unread.
        bool ok = rd.Text("Name", b->Name) && rd.Text("Hash", b->Hash) &&
                  rd.Integer("Version", b->Version, INT32_MIN, INT32_MAX) && rd.Integer("CRC", b->CRC, 0, UINT32_MAX) &&
                  rd.Integer("Size", b->Size, 0, INT64_MAX) && rd.Flag("Included", b->Included) &&
                  rd.Flag("Preload", b->Preload) && rd.Flag("Cache", b->Cache) && rd.Flag("IsScene", b->IsScene) &&
                  rd.Names("Assets", b->Assets) && rd.Names("Dependencies", b->Dependencies) &&
                  rd.Names("DirectDependencies", b->DirectDependencies);
        if (ok && b->Name.empty()) {
            fieldError = "Name: a bundle needs a name";
            ok = false;
        }
        // The name is the last part of the download address and the hash names the cache version: both
        // must be plain, so no manifest record can reach outside the bundle server's folder.
        if (ok && (b->Name.find('/') != std::string::npos || b->Name.find('\\') != std::string::npos ||
                   b->Name == "." || b->Name == ".." || b->Name.find('?') != std::string::npos ||
                   b->Name.find('#') != std::string::npos || b->Name.find('%') != std::string::npos)) {
            fieldError = fmt::format("Name: not a plain bundle name (value \"{}\")", b->Name);
            ok = false;
        }
        // An empty hash is allowed; one that is given must parse.
        if (ok && !b->Hash.empty() && !Engine::Hash128::Parse(b->Hash)) {
            fieldError = fmt::format("Hash: expected 32 hex digits (value \"{}\")", b->Hash);
            ok = false;
        }
        if (!ok) {
            // A CRC of -1 in the third record, named guns, gives: file name, Bundles[2] "guns":
            // CRC: expected a whole number in range (value -1).
            error = fmt::format("{} \"{}\": {}", where, b->Name, fieldError);
            return std::nullopt;
        }
        m.Bundles.push_back(std::move(b));
    }
    return m;
}

// Rebuilds the index from the list. When two records share a name the later one wins here, whereas
// GetFromList returns the earlier. The index holds raw pointers, kept good by the shared records
// in Bundles.
void Manifest::Setup() {
    _bundlesDic.clear();
    for (const auto& b : Bundles) _bundlesDic[b->Name] = b.get();
}

void Manifest::Add(std::shared_ptr<Bundle> bundle) {
    // Must come before the push, which moves bundle away and leaves it null.
    _bundlesDic[bundle->Name] = bundle.get();
    Bundles.push_back(std::move(bundle));
}

const Bundle* Manifest::Get(std::string_view name) const {
    auto it = _bundlesDic.find(name);
    return it == _bundlesDic.end() ? nullptr : it->second;
}

// Compares names without regard to case, in list order, and works before Setup.
const Bundle* Manifest::GetFromList(std::string_view name) const {
    for (const auto& b : Bundles)
        if (EqualsIgnoreCase(b->Name, name)) return b.get();
    return nullptr;
}

// Scans the asset names of scene bundles or of the others, as scenes asks, ignoring case. The
// first bundle in list order that names the asset wins; null when none does.
const Bundle* Manifest::FindIn(std::string_view name, bool scenes) const {
    for (const auto& b : Bundles) {
        if (b->IsScene != scenes) continue;
        for (const std::string& a : b->Assets)
            if (EqualsIgnoreCase(a, name)) return b.get();
    }
    return nullptr;
}

const Bundle* Manifest::FindBundleAsset(std::string_view assetName) const { return FindIn(assetName, false); }
const Bundle* Manifest::FindBundleScene(std::string_view sceneName) const { return FindIn(sceneName, true); }

}  // namespace HVFramework::Core::AssetBundles
