/*
 * Collects field changes in memory and, on install, writes them into a parsed copy of the
 * template, which is then registered as a content source under the template's own path. The
 * setters only queue entries, so nothing is read or checked until Install runs. Install is all or
 * nothing: the source is added only after every queued type has been found.
 */
#include "app/hub_template_overlay.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"

namespace Runner {

namespace {

constexpr const char* kTemplate = "resources/App.json";
constexpr const char* kTournamentClient = "Network.Restful.TournamentClient";
constexpr const char* kSignIn = "HVFramework.Services.SocialPlatforms.SocialManager";
// In front of the content folder; no bundle the game adds later carries the hub's template.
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

void HubTemplateOverlay::Set(std::string type, std::string field, nlohmann::json value) {
    // Order is kept, so when two entries name the same type and field the later one wins.
    changes_.push_back(Change{std::move(type), std::move(field), std::move(value)});
}

void HubTemplateOverlay::UseTournamentServer(const std::string& url) {
    Set(kTournamentClient, "_urlStaging", url);
    Set(kTournamentClient, "_urlProduction", url);
    Set(kTournamentClient, "_useLocal", false);
}

void HubTemplateOverlay::SignIn() { Set(kSignIn, "_initialized", true); }

bool HubTemplateOverlay::Install(const std::string& contentFolder, std::string& problem) const {
    const std::filesystem::path path = std::filesystem::path(contentFolder) / kTemplate;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed or empty text gives a discarded value, tested together with
    // the stream below.
    nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || root.is_discarded()) {
        problem = "the hub's template " + path.string() + " cannot be read";
        return false;
    }
    std::set<std::string> found;
    // The template is one object description whose components sit under "components", possibly in
    // children; every component of a named type gets the change.
    std::function<void(nlohmann::json&)> visit = [&](nlohmann::json& node) {
        if (node.is_object()) {
            const std::string type = node.value("type", std::string());
            for (const Change& change : changes_) {
                // A component without a "fields" object is passed over and does not count as
                // found.
                if (change.type != type || !node.contains("fields") || !node["fields"].is_object()) continue;
                // Indexing adds the field when the component does not have it yet.
                node["fields"][change.field] = change.value;
                found.insert(type);
            }
            for (auto& [key, value] : node.items()) visit(value);
        } else if (node.is_array()) {
            for (auto& value : node) visit(value);
        }
    };
    visit(root);
    // Checks types only: a field the template never had raises no problem.
    for (const Change& change : changes_) {
        if (!found.count(change.type)) {
            problem = "the hub's template " + path.string() + " has no " + change.type;
            return false;
        }
    }
    auto source = std::make_shared<Engine::MemorySource>("runner's hub template");
    source->Set(kTemplate, root.dump());
    Engine::Content::AddSource(source, kPriority);
    return true;
}

}  // namespace Runner
