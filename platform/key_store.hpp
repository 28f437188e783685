#pragma once
// The platform's key store: texts by key that survive the app (the user id lives here). The default
// store keeps them in Engine::PlayerPrefs and writes the file at every SetString, so a value once set is
// on disk before the call returns. RecordingKeyStore is an in-memory stand-in for tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class KeyStore {
public:
    virtual ~KeyStore() = default;
    // The text under key; empty when there is none.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Makes every value set so far permanent.
    virtual void Flush() = 0;
};

class PlayerPrefsKeyStore final : public KeyStore {
public:
    // A key of another type in the preferences reads as empty.
    std::string GetString(const std::string& key) const override;
    // Sets the preference and saves the preferences file at once.
    void SetString(const std::string& key, const std::string& value) override;
    void Flush() override;
};

struct KeyStoreCall {
    enum class Kind { Set, Flush };
    Kind kind = Kind::Set;
    std::string key;    // Set only
    std::string value;  // Set only
};

class RecordingKeyStore final : public KeyStore {
public:
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void Flush() override { calls_.push_back({KeyStoreCall::Kind::Flush, {}, {}}); }

    const std::map<std::string, std::string>& values() const { return values_; }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    const std::vector<KeyStoreCall>& calls() const { return calls_; }
    int FlushCount() const;
    // Values set since the last Flush (what a crash now would lose on a real device).
    std::vector<std::string> UnflushedKeys() const;

private:
    std::map<std::string, std::string> values_;
    std::vector<KeyStoreCall> calls_;
};

// The key store in use: a process-wide PlayerPrefsKeyStore until SetCurrentKeyStore; nullptr restores
// it. The reference stays valid until the next SetCurrentKeyStore. Main thread only.
KeyStore& CurrentKeyStore();
void SetCurrentKeyStore(std::shared_ptr<KeyStore> store);

}  // namespace Platform
