// Saves a changing document in a loop until it is killed; after each successful save it writes the
// document's counter as one line to standard output. The crash test kills it at random moments and
// checks that the file always reads back as one whole saved document. Usage: save_crash_child <base path>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/log.hpp"
#include "tests/helpers/save_crash_document.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <base path>\n", argv[0]);
        return 2;
    }
    const std::string base = argv[1];
    // Only errors matter here; fall-back notices on start-up are expected after a kill.
    Engine::Debug::AddSink([](const Engine::LogEntry& entry) {
        if (entry.type == Engine::LogType::Error) std::fprintf(stderr, "%s\n", entry.message.c_str());
    });

    int counter = 0;
    if (auto existing = HVFramework::Core::SaveDocument::Load(base, SaveCrashDocument::Key())) {
        counter = SaveCrashDocument::CounterOf(*existing);
    }
    for (;;) {
        ++counter;
        if (!SaveCrashDocument::Make(counter).Save(base, SaveCrashDocument::Key())) return 1;
        std::string line = std::to_string(counter) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 1;
    }
}
