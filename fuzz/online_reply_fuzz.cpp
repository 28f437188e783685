// Feeds arbitrary bytes to every reader of online-service replies: the cloud backup record, the
// geolocation record, the failure body of hosted-database calls and the SNTP answer. None may crash;
// what they accept must be consistent with what they were given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/log.hpp"
#include "framework/clock/ntp_clock.hpp"
#include "framework/services/cloud_save/cloud_save_manager.hpp"
#include "framework/services/geo/geo_info.hpp"
#include "framework/services/http/hosted_database.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Refused replies are logged as warnings; keep the fuzzer's output readable.
    [[maybe_unused]] static const int sink = Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    using namespace HVFramework;
    std::string_view text(reinterpret_cast<const char*>(data), size);

    auto record = Services::CloudSave::CloudSaveManager::ReadRecord(text);
    if (record.document && !record.success) std::abort();
    if (!record.success && record.message.empty()) std::abort();

    auto geo = Services::Geo::GeoInfo::FromJson(text);
    (void)geo;

    auto body = Services::Http::HostedDatabase::ReadObjectReply(text, "fuzz");
    if (!body.is_null() && !body.is_object()) std::abort();

    auto reply = Core::Ntp::NtpClock::ReadReply(std::span<const std::uint8_t>(data, size));
    if (reply.accepted && (size < Core::Ntp::NtpClock::kPacketBytes || (data[0] & 0x07) != 4)) std::abort();
    if (!reply.accepted && reply.reason.empty()) std::abort();
    return 0;
}
