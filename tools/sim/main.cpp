// quorvel-sim: runs the game without a window and prints a one-line JSON summary.
#include "sim/Options.h"
#include "sim/Simulator.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace quorvel::sim;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedArguments parsed = ParseArguments(args);
    if (parsed.Help) {
        std::cout << Usage();
        return 0;
    }
    if (!parsed.Options) {
        std::cerr << "quorvel-sim: " << parsed.Error << "\n" << Usage();
        return 2;
    }
    Simulator simulator(*parsed.Options);
    const bool held = simulator.Run();
    std::cout << simulator.Summary() << std::endl;
    if (!held) {
        std::cerr << "quorvel-sim: check failed " << simulator.Violation() << std::endl;
        return 1;
    }
    return 0;
}
