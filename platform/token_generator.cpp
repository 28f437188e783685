/*
 * Builds a token in one pass: create an empty JWT, copy in the claims, add the issue time if the
 * caller gave none, attach the key, encode. A step that fails writes its reason through Fail and
 * the call returns nothing, while the two deleters release whatever was made so far.
 */
#include "platform/token_generator.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <jwt.h>

#include "platform/clock.hpp"

namespace Platform {
namespace {

struct JwtFree {
    void operator()(jwt_t* jwt) const { jwt_free(jwt); }
};
struct TextFree {
    void operator()(char* text) const { std::free(text); }
};

bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// Seconds since 1970-01-01 UTC by the platform clock.
long UnixSecondsNow() {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Ticks are 100 ns and the division drops the fraction: 25,000,000 ticks past the epoch give
    // 2.
    return static_cast<long>((CurrentClock().UtcNowTicks() - UnixEpochTicks) / kTicksPerSecond);
}

}  // namespace

std::optional<std::string> TokenGenerator::CreateToken(const Claims& claims, const std::string& secret,
                                                       std::string* error) {
    if (secret.empty()) {
        Fail(error, "no database secret is set");
        return std::nullopt;
    }
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0 || !raw) {
        Fail(error, "the token could not be created");
        return std::nullopt;
    }
    std::unique_ptr<jwt_t, JwtFree> jwt(raw);
    for (const auto& [name, value] : claims) {
        if (jwt_add_grant(jwt.get(), name.c_str(), value.c_str()) != 0) {
            Fail(error, "a claim could not be added to the token");
            return std::nullopt;
        }
    }
    // A caller's own "iat" wins, because libjwt refuses to add a grant that already exists. This
    // one is stored as a number, while the claims above are stored as strings.
    if (!claims.contains("iat") && jwt_add_grant_int(jwt.get(), "iat", UnixSecondsNow()) != 0) {
        Fail(error, "the issue time could not be added to the token");
        return std::nullopt;
    }
    if (jwt_set_alg(jwt.get(), JWT_ALG_HS256, reinterpret_cast<const unsigned char*>(secret.data()),
                    static_cast<int>(secret.size())) != 0) {
        Fail(error, "the token could not be signed");
        return std::nullopt;
    }
    // libjwt allocates this text with malloc, hence TextFree; the return copies it before it is
    // freed.
    std::unique_ptr<char, TextFree> text(jwt_encode_str(jwt.get()));
    if (!text) {
        Fail(error, "the token could not be encoded");
        return std::nullopt;
    }
    return std::string(text.get());
}

}  // namespace Platform
