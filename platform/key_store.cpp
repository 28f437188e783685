/*
 * Routes reads and writes of texts through one process-wide slot that owns the store in use. The
 * preferences store forwards to Engine::PlayerPrefs, while the recording store answers reads from
 * a map and also logs its calls in order, so the flush count and the unflushed keys are worked out
 * from that log.
 */
#include "platform/key_store.hpp"

#include <algorithm>
#include <utility>

#include "engine/app/player_prefs.hpp"

namespace Platform {
namespace {

std::shared_ptr<KeyStore>& CurrentSlot() {
    static std::shared_ptr<KeyStore> current = std::make_shared<PlayerPrefsKeyStore>();
    return current;
}

}  // namespace

std::string PlayerPrefsKeyStore::GetString(const std::string& key) const {
    return Engine::PlayerPrefs::GetString(key, "");
}

void PlayerPrefsKeyStore::SetString(const std::string& key, const std::string& value) {
    Engine::PlayerPrefs::SetString(key, value);
    Engine::PlayerPrefs::Save();
}

void PlayerPrefsKeyStore::Flush() { Engine::PlayerPrefs::Save(); }

std::string RecordingKeyStore::GetString(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

void RecordingKeyStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    calls_.push_back({KeyStoreCall::Kind::Set, key, value});
}

int RecordingKeyStore::FlushCount() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [](const KeyStoreCall& c) { return c.kind == KeyStoreCall::Kind::Flush; }));
}

// Walks the log back to the latest Flush and takes each key once, so keys end up ordered by their
// last Set: after Set a, Flush, Set b, Set c, Set b the result is c, b.
std::vector<std::string> RecordingKeyStore::UnflushedKeys() const {
    std::vector<std::string> keys;
    for (auto it = calls_.rbegin(); it != calls_.rend() && it->kind != KeyStoreCall::Kind::Flush; ++it) {
        if (std::find(keys.begin(), keys.end(), it->key) == keys.end()) keys.push_back(it->key);
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

KeyStore& CurrentKeyStore() { return *CurrentSlot(); }

void SetCurrentKeyStore(std::shared_ptr<KeyStore> store) {
    // The slot is never left null, because CurrentKeyStore dereferences it unchecked.
    CurrentSlot() = store ? std::move(store) : std::make_shared<PlayerPrefsKeyStore>();
}

}  // namespace Platform
