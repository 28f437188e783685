/*
 * Loads a text resource of "key:value" lines under a "[BuildInfo]" header and answers static
 * queries from the copy the manager keeps. Awake parses the text, logs it, and exchanges the build
 * number remembered in the preferences for the current one. The static queries go through
 * Instance() and give empty text or false while there is no manager or no accepted data.
 */
#include "framework/core/build_info.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/resources/resources.hpp"

namespace HVFramework::Core {

namespace {

// Lines split at "\n", "\r\n" or "\r".
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The lines are views into text, which must outlive them. Blank lines in between are kept, so
    // indexes match line numbers, but a final line break adds no empty line: "a\r\nb\n" gives "a"
    // and "b".
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string_view Trim(std::string_view s) {
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<bool> ParseBool(std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

bool BuildInfoData::Load(std::string_view content) {
    std::vector<std::string_view> lines = SplitLines(content);
    // An exact match without trimming: even a trailing space after the header refuses the text.
    if (lines.empty() || lines[0] != "[BuildInfo]") {
        Engine::Debug::LogError("Not a BuildInfo");
        return false;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Splits at the first colon, so a value may hold more of them: "BuildDate: 10:30" gives
        // "10:30". The key is not trimmed, and unknown keys are passed over.
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view key = line.substr(0, colon);
        std::string value(Trim(line.substr(colon + 1)));
        if (key == "AppVersion") appVersion_ = value;
        else if (key == "BuildNumber") buildNumber_ = value;
        else if (key == "BuildDate") buildDate_ = value;
        else if (key == "CompanyName") companyName_ = value;
        else if (key == "ProductName") productName_ = value;
        else if (key == "iPhoneBundleIdentifier") iPhoneBundleIdentifier_ = value;
        else if (key == "Revision") revision_ = value;
        else if (key == "IsRetail" || key == "IsEngineDevelopment") {
            // An unreadable flag leaves the field as it was and does not fail the load.
            std::optional<bool> flag = ParseBool(value);
            if (!flag) {
                Engine::Debug::LogWarning(fmt::format(
                    "BuildInfo: line {} skipped: {} takes True or False, not \"{}\"", i + 1, key, value));
                continue;
            }
            (key == "IsRetail" ? isRetail_ : isEngineDevelopment_) = *flag;
        }
    }
    return true;
}

// Load can read this text back; the uneven spacing after the colons makes no difference, as Load
// trims values.
std::string BuildInfoData::ToString() const {
    constexpr const char* nl = "\n";  // the platform's line break
    std::string out;
    out += std::string("[BuildInfo]") + nl;
    out += "AppVersion:" + appVersion_ + nl;
    out += "BuildNumber:" + buildNumber_ + nl;
    out += "BuildDate: " + buildDate_ + nl;
    out += std::string("IsRetail: ") + BoolText(isRetail_) + nl;
    out += std::string("IsEngineDevelopment: ") + BoolText(isEngineDevelopment_) + nl;
    out += "CompanyName: " + companyName_ + nl;
    out += "ProductName: " + productName_ + nl;
    out += "iPhoneBundleIdentifier: " + iPhoneBundleIdentifier_ + nl;
    out += "Revision:" + revision_ + nl;
    return out;
}

std::string BuildInfo::BUILDINFODATAFILEPATH() { return Engine::Application::streamingAssetsPath() + "/resources"; }

void BuildInfo::Awake() {
    AutoCreateManager<BuildInfo>::Awake();
    if (!Engine::Resources::Exists(BUILDINFODATAFILENAME)) return;
    Engine::TextAsset* text = Engine::Resources::LoadText(BUILDINFODATAFILENAME);
    if (!text) return;
    // Parsed into a local first, so a refused text leaves data_ unset and the stored build number
    // untouched.
    BuildInfoData parsed;
    if (!parsed.Load(text->text())) return;
    data_ = std::move(parsed);
    Engine::Debug::Log(data_->ToString(), this);
    // Must be read before the new number overwrites it below. With "41" stored and "42" in the
    // resource, HasBuildNumberChanged is true throughout this run and false in the next run of the
    // same build.
    lastRunBuildNumber_ = Engine::PlayerPrefs::GetString(kLastRunBuildNumberKey, "");
    Engine::Debug::Log("Last run build number: " + lastRunBuildNumber_, this);
    Engine::PlayerPrefs::SetString(kLastRunBuildNumberKey, data_->BuildNumber());
    Engine::PlayerPrefs::Save();
}

const BuildInfoData* BuildInfo::Data() {
    BuildInfo* info = Instance();
    // The pointer leads into the manager's own data, so it must not be kept beyond the manager's
    // life.
    return info && info->data_ ? &*info->data_ : nullptr;
}

std::string BuildInfo::AppVersion() {
    const BuildInfoData* d = Data();
    return d ? d->AppVersion() : std::string();
}

std::string BuildInfo::BuildNumber() {
    const BuildInfoData* d = Data();
    if (!d) return {};
    // A revision, when present, stands in for the build number here, whereas HasBuildNumberChanged
    // compares the plain build number that Awake stores.
    return d->Revision().empty() ? d->BuildNumber() : d->Revision();
}

std::string BuildInfo::LastRunBuildNumber() {
    BuildInfo* info = Instance();
    return info ? info->lastRunBuildNumber_ : std::string();
}

// With nothing stored from an earlier run the remembered number is empty, so any non-empty build
// number counts as changed.
bool BuildInfo::HasBuildNumberChanged() {
    const BuildInfoData* d = Data();
    return d && d->BuildNumber() != LastRunBuildNumber();
}

}  // namespace HVFramework::Core
