// Many cases in one process: for comparing builds of transformer-calc over
// thousands of cases without starting a process per case.
#pragma once

#include <iosfwd>

#include "language.h"
#include "reports.h"

namespace transformer::cli {

// Reads one case per line: the arguments of one command line, separated by TAB
// characters (so that an argument may hold spaces); a carriage return before
// the end of a line is dropped, and an empty line is a case without arguments.
// Writes for each case one compact JSON line: the object that --json gives
// with "exit", the status that command line would have exited with, or for a
// line that is not a usable command line {"usage": the usage error, "exit": 2}
// (for --help, {"help": the help, "exit": 0}). Returns kExitAccepted when
// every line was read and answered, kExitError when reading or writing failed.
ExitStatus RunBatch(std::istream& in, std::ostream& out, Language language);

}  // namespace transformer::cli
