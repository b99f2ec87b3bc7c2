// transformer-calc: the design calculation from the command line, for
// scripting and tabulating designs.
#include <iostream>
#include <string>
#include <vector>

#include "batch.h"
#include "language.h"
#include "messages.h"
#include "options.h"
#include "platform.h"
#include "reports.h"
#include "terminal_text.h"
#include "transformer/numbers.h"

int main(int argc, char** argv) {
  using namespace transformer::cli;
  const StandardStreams streams;
  const Language language = UserLanguage();
  const ParsedOptions parsed = ParseOptions(ProgramArguments(argc, argv));
  if (parsed.Options.Help) {
    std::cout << HelpText(language);
    return kExitAccepted;
  }
  if (parsed.Error) {
    std::cerr << "transformer-calc: " << ForTerminal(UsageErrorText(*parsed.Error, language))
              << '\n'
              << UsageHint(language) << '\n';
    return kExitUsage;
  }
  // Shown values carry the user's decimal separator, as in the windows.
  transformer::SetDecimalSeparator(UserDecimalSeparator());

  if (parsed.Options.Batch) {
    const ExitStatus status = RunBatch(std::cin, std::cout, language);
    if (status != kExitAccepted)
      std::cerr << "transformer-calc: --batch: " << BatchFailure(language) << '\n';
    return status;
  }

  const transformer::TDesignRun run = transformer::RunDesign(parsed.Options.Request);
  std::cout << (parsed.Options.Json ? JsonReport(parsed.Options, run)
                                    : TextReport(parsed.Options, run));
  if (run.Error)
    std::cerr << "transformer-calc: " << ForTerminal(ErrorExplanation(run, language)) << '\n';
  return ExitCode(run);
}
