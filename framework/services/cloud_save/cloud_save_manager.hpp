#pragma once
// A copy of the player's saved game on the hosted JSON database, one record per user id:
// "<ServerURL><id>.json" holding {"data": <the save document's compressed form>}. Upload and download
// both carry the access token, both address the record of the id trimmed of surrounding white space,
// and both answer on the main thread through their callback, exactly once.
//
// Refusals (answered at once, nothing sent): upload without a document or with an id that is not a
// record id: "Invaild parameters"; a document that gives no compressed form: "Empty backup."; download
// with an id that is not a record id: "Invalid user."; download without network: "Network error.";
// no database credentials: "Database access is not configured."; no ServerURL: "Cloud save has no
// server.".
//
// A download answered with success: a body without "data" (an empty body, an empty record, null, a
// list) is a success with no document; a "data" that does not read as a save document is the failure
// "Corrupt backup."; a body that is not JSON ("Unreadable reply.") or above the reply limit ("Reply too
// large.") is a failure with a warning.
#include <functional>
#include <string>
#include <string_view>

#include "framework/save/save_document.hpp"
#include "framework/services/cloud_save/cloud_save_config.hpp"

namespace HVFramework::Services::CloudSave {

class CloudSaveManager {
public:
    CloudSaveManager() = delete;

    using UploadCallback = std::function<void(bool success, const std::string& message)>;
    using DownloadCallback =
        std::function<void(bool success, const std::string& message, Core::SaveDocumentPtr document)>;

    static constexpr const char* kInvalidParameters = "Invaild parameters";
    static constexpr const char* kEmptyBackup = "Empty backup.";
    static constexpr const char* kInvalidUser = "Invalid user.";
    static constexpr const char* kNetworkError = "Network error.";
    static constexpr const char* kNoServer = "Cloud save has no server.";
    static constexpr const char* kCorruptBackup = "Corrupt backup.";
    static constexpr const char* kUnreadableReply = "Unreadable reply.";
    static constexpr const char* kReplyTooLarge = "Reply too large.";

    // Config().Enabled; not consulted by the two operations.
    static bool Enable();
    // The "CloudSave" section, read at every use.
    static CloudSaveConfig Config();

    static void UploadToClound(const std::string& id, const Core::SaveDocumentPtr& document, UploadCallback callback);
    static void SyncFromCloud(const std::string& id, DownloadCallback callback);

    // The reading of a successful download's body.
    struct Record {
        bool success = false;
        std::string message;
        Core::SaveDocumentPtr document;
    };
    static Record ReadRecord(std::string_view body);
};

}  // namespace HVFramework::Services::CloudSave
