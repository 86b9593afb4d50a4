/*
 * Hands the whole generator program to the platform's window runner.
 */
#include "generator/generator_program.hpp"
#include "platform/run.hpp"

int main() { return platform::runInWindow("generator", generator::runGeneratorProgram); }
