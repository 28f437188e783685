#pragma once
// The runner's tournament server: the shipped hub template leaves the tournament client's addresses
// empty (so a shipped run never reaches a server); `--tournament-server` puts a base address into both
// of them through a content source laid over the shipped folder, the file itself untouched.
#include <optional>
#include <string>

namespace Runner {

// Why `url` cannot serve as the base address (an "http://" or "https://" address of a host, without
// spaces or control characters), or nothing.
std::optional<std::string> TournamentServerProblem(const std::string& url);

// Lays the hub's template with `url` as the tournament client's staging and production address over
// the content folder. False, with `problem` saying why, when the template cannot be read or has no
// tournament client.
bool UseTournamentServer(const std::string& contentFolder, const std::string& url, std::string& problem);

}  // namespace Runner
