/*
 * Hands the program's main function to the platform's window runner and returns its result.
 */
#include "escapetime/escapetime_program.hpp"
#include "platform/run.hpp"

int main() { return platform::runInWindow("escapetime", escapetime::runEscapeTimeProgram); }
