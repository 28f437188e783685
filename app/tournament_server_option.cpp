#include "app/tournament_server_option.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"

namespace Runner {

namespace {

constexpr const char* kTemplate = "resources/App.json";
constexpr const char* kClientType = "Network.Restful.TournamentClient";
// In front of the content folder, behind nothing the game adds later (bundles add theirs above 0 too,
// but none of them carries the hub's template).
constexpr int kPriority = 5;

}  // namespace

std::optional<std::string> TournamentServerProblem(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos || (url.compare(0, scheme, "http") != 0 && url.compare(0, scheme, "https") != 0))
        return "is not an http:// or https:// address";
    if (url.size() == scheme + 3 || url[scheme + 3] == '/') return "names no host";
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return "holds a space or a control character";
    return std::nullopt;
}

bool UseTournamentServer(const std::string& contentFolder, const std::string& url, std::string& problem) {
    const std::filesystem::path path = std::filesystem::path(contentFolder) / kTemplate;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || root.is_discarded()) {
        problem = "the hub's template " + path.string() + " cannot be read";
        return false;
    }
    bool found = false;
    // The template is one object description whose components sit under "components", possibly in
    // children; every tournament client in it gets the address.
    std::function<void(nlohmann::json&)> visit = [&](nlohmann::json& node) {
        if (node.is_object()) {
            if (node.value("type", std::string()) == kClientType && node.contains("fields") && node["fields"].is_object()) {
                node["fields"]["_urlStaging"] = url;
                node["fields"]["_urlProduction"] = url;
                node["fields"]["_useLocal"] = false;
                found = true;
            }
            for (auto& [key, value] : node.items()) visit(value);
        } else if (node.is_array()) {
            for (auto& value : node) visit(value);
        }
    };
    visit(root);
    if (!found) {
        problem = "the hub's template " + path.string() + " has no tournament client";
        return false;
    }
    auto source = std::make_shared<Engine::MemorySource>("runner tournament server");
    source->Set(kTemplate, root.dump());
    Engine::Content::AddSource(source, kPriority);
    return true;
}

}  // namespace Runner
