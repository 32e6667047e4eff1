/*
 * Hands the arguments after the program name to the archive tool and returns its status.
 */
#include <iostream>

#include "vekArchiveTool.h"

int main(int argc, char** argv) {
    return vek::vekArchiveTool::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
