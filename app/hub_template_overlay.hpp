#pragma once
// The runner's changes to the hub's template: the shipped template leaves the tournament client's
// addresses empty and the game-services sign-in switched off (so a shipped run never reaches a server
// nor signs anybody in); `--tournament-server` and `--sign-in` set those fields through one copy of the
// template laid over the shipped folder by a content source, the file itself untouched.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Runner {

// Why `url` cannot serve as the tournament server's base address (an "http://" or "https://" address of
// a host, without spaces or control characters), or nothing.
std::optional<std::string> TournamentServerProblem(const std::string& url);

class HubTemplateOverlay {
public:
    // Sets `field` to `value` in every component of type `type` the template holds.
    void Set(std::string type, std::string field, nlohmann::json value);
    // The tournament client's staging and production address.
    void UseTournamentServer(const std::string& url);
    // The game-services sign-in's authored switch.
    void SignIn();

    bool Empty() const { return changes_.empty(); }
    // Reads the template from the content folder, applies the changes and lays it over the folder. False,
    // with `problem` saying why, when the template cannot be read or holds no component a change names.
    bool Install(const std::string& contentFolder, std::string& problem) const;

private:
    struct Change {
        std::string type;
        std::string field;
        nlohmann::json value;
    };
    std::vector<Change> changes_;
};

}  // namespace Runner
