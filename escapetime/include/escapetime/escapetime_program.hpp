// The escapetime program: escape-time pictures of z -> z^2 - c.
#pragma once

namespace escapetime {

// The whole program, start-up to end; returns the exit code.
int runEscapeTimeProgram();

}  // namespace escapetime
