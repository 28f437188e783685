#include "framework/services/remote_config/remote_config_data.hpp"

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/reset_hooks.hpp"

namespace HVFramework::Services {
namespace {

struct DataState {
    Engine::Ref<RemoteConfigData> asset;
    bool loadTried = false;
    std::unique_ptr<RemoteConfigData> builtIn;
};

DataState& State() {
    static DataState state;
    return state;
}

// The held asset belongs to the run's resources, so the next run loads its own.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("HVFramework.Services.RemoteConfigData.Data", [] { State() = DataState{}; });

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Core::SaveFile::Salt> RemoteConfigData::CacheSalt() const {
    Core::SaveFile::Salt salt{};
    if (_configSalt.size() != salt.size() * 2) return std::nullopt;
    for (std::size_t i = 0; i < salt.size(); ++i) {
        int high = HexDigit(_configSalt[2 * i]), low = HexDigit(_configSalt[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        salt[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return salt;
}

const RemoteConfigData& RemoteConfigData::Data() {
    DataState& state = State();
    if (RemoteConfigData* held = state.asset.get()) return *held;
    if (!state.loadTried) {
        state.loadTried = true;
        state.asset.Reset(ModuleData::Load<RemoteConfigData>());
        if (RemoteConfigData* loaded = state.asset.get()) return *loaded;
    }
    if (!state.builtIn) state.builtIn = std::make_unique<RemoteConfigData>();
    return *state.builtIn;
}

}  // namespace HVFramework::Services
