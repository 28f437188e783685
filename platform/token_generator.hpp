#pragma once
// The hosted database's access tokens: a claims map signed with the database secret as a compact
// HS256 JSON Web Token, plus an "iat" claim (issued at, seconds since 1970 by the platform clock).
// The secret and the token are credentials: neither is logged or shown by this code or its callers.
#include <map>
#include <optional>
#include <string>

namespace Platform {

class TokenGenerator {
public:
    using Claims = std::map<std::string, std::string>;

    // The token, or nothing when the secret is empty or signing fails (the reason, which never contains
    // the secret, in *error when given).
    static std::optional<std::string> CreateToken(const Claims& claims, const std::string& secret,
                                                  std::string* error = nullptr);
};

}  // namespace Platform
