#pragma once
// The command line of the operator's `config_push`: which publish operation to run and on which content.
//
//   config_push --all [--content DIR]               every record (PublishConfig)
//   config_push --push OPERATION [--content DIR]    one operation offered alone (PushWeaponSale, ...)
//
// The buy panel and the special page are published only within --all, as the operator tool offers them.
// Exactly one of --all and --push is given.
#include <string>
#include <vector>

#include "devtools/config_push/all_config_settings.hpp"

namespace ConfigPush {

struct Command {
    std::string contentFolder;
    const AllConfigSettings::Operation* operation = nullptr;
    bool help = false;
};

// Reads the arguments after the program's name into `command` (its content folder is kept when no
// --content is given); false with the reason in `error`.
bool ParseCommand(const std::vector<std::string>& args, Command& command, std::string& error);

std::string Usage();

}  // namespace ConfigPush
