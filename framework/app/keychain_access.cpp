#include "framework/app/keychain_access.hpp"

#include "platform/key_store.hpp"

namespace HVFramework::Core {
namespace {

void Store(const char* key, const std::string& value) {
    Platform::KeyStore& store = Platform::CurrentKeyStore();
    store.SetString(key, value);
    store.Flush();
}

}  // namespace

std::string KeychainAccess::GetKeychainString() { return Platform::CurrentKeyStore().GetString(kUserIdKey); }
void KeychainAccess::SetKeychainString(const std::string& value) { Store(kUserIdKey, value); }

std::string KeychainAccess::GetSaveFileUserId() { return Platform::CurrentKeyStore().GetString(kSaveFileUserIdKey); }
void KeychainAccess::SetSaveFileUserId(const std::string& value) { Store(kSaveFileUserIdKey, value); }

}  // namespace HVFramework::Core
