// Serves the tournament server stand-in on 127.0.0.1 until its standard input closes, so the runner and
// hand tests can play against it. Usage: tournament_server [port] [rival-id:name:score ...]
// Prints "listening <base url>" once it serves.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/support/tournament_server_stand_in.hpp"

int main(int argc, char** argv) {
    int port = argc > 1 ? std::atoi(argv[1]) : 0;
    if (port < 0 || port > 65535) {
        std::cerr << "tournament_server: the port must be 0 to 65535\n";
        return 2;
    }
    try {
        // Weeks as the shipped configuration counts them: from 2018-09-03 UTC, seven days each.
        TestSupport::TournamentServerStandIn server(
            System::DateTime(2018, 9, 3, 0, 0, 0, System::DateTimeKind::Utc), 604800);
        for (int i = 2; i < argc; ++i) {
            std::string rival = argv[i];
            auto a = rival.find(':'), b = rival.rfind(':');
            if (a == std::string::npos || a == b) {
                std::cerr << "tournament_server: a rival is id:name:score, not \"" << rival << "\"\n";
                return 2;
            }
            server.AddRival(rival.substr(0, a), rival.substr(a + 1, b - a - 1), std::atoi(rival.c_str() + b + 1));
        }
        server.Start(port);
        std::cout << "listening " << server.BaseUrl() << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "tournament_server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
