/*
 * Hands out one settings record for the whole run, taken from the asset when it loads and
 * otherwise from a default-constructed record, with both kept in a single state that the reset
 * hook replaces.
 */
#include "framework/services/remote_config/remote_config_data.hpp"

#include <memory>

#include "engine/core/hex.hpp"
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
    // Function-local, so the state exists on first use, whichever source file's static
    // initialisation runs first.
    static DataState state;
    return state;
}

// The held asset belongs to the run's resources, so the next run loads its own.
[[maybe_unused]] const bool kResetRegistered =
    Engine::RegisterResetHook("HVFramework.Services.RemoteConfigData.Data", [] { State() = DataState{}; });

}  // namespace

std::optional<Core::SaveFile::Salt> RemoteConfigData::CacheSalt() const {
    Core::SaveFile::Salt salt{};
    if (!Engine::DecodeHex(_configSalt, salt)) return std::nullopt;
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
    // Built once and kept, so repeated reads return the same object until a reset destroys it.
    if (!state.builtIn) state.builtIn = std::make_unique<RemoteConfigData>();
    return *state.builtIn;
}

}  // namespace HVFramework::Services
