// The pending prize read from a server reply, apart from the repository's rows, so it needs nothing above
// the reply readers.
#include "engine/core/log.hpp"
#include "liveops/tournament/net/tournament_replies.hpp"
#include "liveops/tournament/rewards/tournament_reward_repository.hpp"

std::unique_ptr<TournamentRewardResource> TournamentRewardRepository::CreateRewardResource(
    const HVFramework::Utilities::JsonValue& dictionary) {
    if (!dictionary.is_object() || !dictionary.contains("id") || !dictionary.contains("index") || !dictionary.contains("rank"))
        return nullptr;
    const std::optional<int32_t> index = Network::Restful::ReplyInt(dictionary, "index");
    const std::optional<int32_t> position = Network::Restful::ReplyInt(dictionary, "rank");
    if (!index || !position) {
        // Guessing a row would pay the wrong prize; the server keeps it for a later fetch.
        Engine::Debug::LogError("TournamentRewardRepository: a prize whose \"index\" or \"rank\" is not an integer is not taken");
        return nullptr;
    }
    auto resource = std::make_unique<TournamentRewardResource>();
    resource->Id = Network::Restful::ReplyText(dictionary, "id");
    resource->Index = *index;
    resource->Position = *position;
    return resource;
}
