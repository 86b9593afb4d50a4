/*
 * Hands the whole collage program to the platform's window runner and exits with its result.
 */
#include "collage/collage_program.hpp"
#include "platform/run.hpp"

int main() { return platform::runInWindow("collage", collage::runCollageProgram); }
