/*
 * Hands the limitset program to the window runner and returns its result.
 */
#include "limitset/limitset_program.hpp"
#include "platform/run.hpp"

int main() { return platform::runInWindow("limitset", limitset::runLimitSetProgram); }
