#pragma once
// The player's user id in the platform's key store (Platform::CurrentKeyStore()), and beside it the id
// whose key last wrote the save file, so a save stays readable after the id changes.
#include <string>

namespace HVFramework::Core {

class KeychainAccess {
public:
    static constexpr const char* kUserIdKey = "HVFramework.UserId";
    static constexpr const char* kSaveFileUserIdKey = "HVFramework.SaveFileUserId";

    // The stored user id; empty when there is none.
    static std::string GetKeychainString();
    // Stores the user id and makes it permanent at once.
    static void SetKeychainString(const std::string& value);

    // The user id under whose key the save file was last written (empty when unknown).
    static std::string GetSaveFileUserId();
    // Stores it and makes it permanent at once.
    static void SetSaveFileUserId(const std::string& value);
};

}  // namespace HVFramework::Core
