#include "juliainverse/juliainverse_program.hpp"
#include "platform/run.hpp"

// The value runInWindow returns becomes the exit status of the process.
int main() { return platform::runInWindow("juliainverse", juliainverse::runJuliaInverseProgram); }
