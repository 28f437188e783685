#pragma once
// Facts of the build (app version, build number, date, flags, names), read once per run from the text
// resource "BuildInfo" that the build tooling writes:
//
//   [BuildInfo]
//   AppVersion: 1.2.0
//   BuildNumber: 120
//
// The first line must be exactly "[BuildInfo]". Every further line "Key: value" sets the field of that
// key: the key is the text before the first colon, matched exactly (case and blanks count); the value is
// the rest of the line with surrounding white space removed. Empty lines, lines without a colon and
// unknown keys are ignored; a key given twice keeps its last value. A bool ("IsRetail",
// "IsEngineDevelopment") takes "True" or "False" in any letter case; any other value skips that one line
// with a warning and keeps the rest of the file.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton.hpp"

namespace HVFramework::Core {

class BuildInfoData {
public:
    BuildInfoData() = default;

    // Reads a resource text over the fields it names. A text whose first line is not "[BuildInfo]" is
    // refused with the error "Not a BuildInfo" (false; nothing changes).
    bool Load(std::string_view content);
    // One line per field in a fixed order, each ended by a line break; Load reads it back to the same
    // fields.
    std::string ToString() const;

    const std::string& AppVersion() const { return appVersion_; }
    void SetAppVersion(std::string v) { appVersion_ = std::move(v); }
    const std::string& BuildNumber() const { return buildNumber_; }
    void SetBuildNumber(std::string v) { buildNumber_ = std::move(v); }
    const std::string& BuildDate() const { return buildDate_; }
    void SetBuildDate(std::string v) { buildDate_ = std::move(v); }
    bool IsRetail() const { return isRetail_; }
    void SetIsRetail(bool v) { isRetail_ = v; }
    bool IsEngineDevelopment() const { return isEngineDevelopment_; }
    void SetIsEngineDevelopment(bool v) { isEngineDevelopment_ = v; }
    const std::string& CompanyName() const { return companyName_; }
    void SetCompanyName(std::string v) { companyName_ = std::move(v); }
    const std::string& ProductName() const { return productName_; }
    void SetProductName(std::string v) { productName_ = std::move(v); }
    const std::string& iPhoneBundleIdentifier() const { return iPhoneBundleIdentifier_; }
    void SetiPhoneBundleIdentifier(std::string v) { iPhoneBundleIdentifier_ = std::move(v); }
    const std::string& Revision() const { return revision_; }
    void SetRevision(std::string v) { revision_ = std::move(v); }

private:
    std::string appVersion_;
    std::string buildNumber_;
    std::string buildDate_;
    bool isRetail_ = false;
    bool isEngineDevelopment_ = false;
    std::string companyName_;
    std::string productName_;
    std::string iPhoneBundleIdentifier_;
    std::string revision_;
};

// Created on the first read of any of its statics; survives scene loads. At creation it reads the
// resource, logs its text form, takes the previous run's build number from the preference
// "LastRunBuildNumber" (logging "Last run build number: ...") and stores this build's number there.
// Without a readable resource the preference is neither read nor written and every answer is empty.
class BuildInfo : public AutoCreateManager<BuildInfo> {
public:
    static constexpr const char* BUILDINFODATAFILENAME = "BuildInfo";
    static constexpr const char* BUILDINFODATAFILEEXT = ".txt";
    static constexpr const char* kLastRunBuildNumberKey = "LastRunBuildNumber";
    // The folder the build tooling writes the resource into: the shipped content's resources.
    static std::string BUILDINFODATAFILEPATH();

    // The parsed resource, or nullptr.
    static const BuildInfoData* Data();
    // Empty without data.
    static std::string AppVersion();
    // The revision when the resource gives one, else its build number; empty without data.
    static std::string BuildNumber();
    // The build number the previous run stored (empty on the first run).
    static std::string LastRunBuildNumber();
    // Whether the resource's build number (not the revision) differs from the previous run's.
    static bool HasBuildNumberChanged();

    void Awake() override;

private:
    std::optional<BuildInfoData> data_;
    std::string lastRunBuildNumber_;
};

}  // namespace HVFramework::Core
