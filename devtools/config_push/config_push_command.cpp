#include "devtools/config_push/config_push_command.hpp"

namespace ConfigPush {
namespace {

const AllConfigSettings::Operation* Find(const std::string& name) {
    for (const auto& operation : AllConfigSettings::Operations())
        if (name == operation.name) return &operation;
    return nullptr;
}

}  // namespace

bool ParseCommand(const std::vector<std::string>& args, Command& command, std::string& error) {
    const AllConfigSettings::Operation* chosen = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            command.help = true;
            return true;
        }
        bool takesValue = arg == "--push" || arg == "--content";
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return false;
        }
        const AllConfigSettings::Operation* next = nullptr;
        if (arg == "--content") {
            command.contentFolder = args[++i];
            continue;
        } else if (arg == "--all") {
            next = Find("PublishConfig");
        } else if (arg == "--push") {
            const std::string& name = args[++i];
            next = Find(name);
            if (!next) {
                error = "no operation \"" + name + "\"";
                return false;
            }
            if (!next->offeredAlone) {
                error = "\"" + name + "\" is published only within --all";
                return false;
            }
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
        if (chosen) {
            error = "give one operation only";
            return false;
        }
        chosen = next;
    }
    if (!chosen) {
        error = "give --all or --push OPERATION";
        return false;
    }
    command.operation = chosen;
    return true;
}

std::string Usage() {
    std::string text =
        "usage: config_push (--all | --push OPERATION) [--content DIR]\n"
        "Publishes the records of content/resources/AllConfigSettings.json to the remote configuration,\n"
        "signed with the operator's settings (KESTROVA_DATABASE_SECRET, KESTROVA_SERVICE_IDENTITY or\n"
        "KESTROVA_ONLINE_SETTINGS_FILE), at the address of RemoteConfigData's \"_uploaderURL\".\n"
        "Operations offered alone:";
    for (const auto& operation : AllConfigSettings::Operations())
        if (operation.offeredAlone) text += std::string(" ") + operation.name;
    return text + "\n";
}

}  // namespace ConfigPush
