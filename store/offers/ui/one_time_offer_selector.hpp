#pragma once
// Two components without behaviour, kept so authored layouts that carry them load.
#include "engine/scene/behaviour.hpp"

namespace Store::Offer {

class UIOneTimeOfferSelector final : public Engine::Behaviour {};
class OneTimeOfferSelector final : public Engine::Behaviour {};

}  // namespace Store::Offer
