#pragma once
// HVFramework::Services::SocialNetworking::Gift: what a claimed gift is worth (a kind and an amount).
#include <cstdint>

#include "services/facebook/request_type.hpp"

namespace HVFramework::Services::SocialNetworking {

struct Gift {
    Gift() = default;
    Gift(SocialNetworking::GiftType giftType, int32_t count) : GiftType(giftType), Count(count) {}

    SocialNetworking::GiftType GiftType = SocialNetworking::GiftType::None;
    int32_t Count = 0;

    bool operator==(const Gift&) const = default;
};

}  // namespace HVFramework::Services::SocialNetworking
