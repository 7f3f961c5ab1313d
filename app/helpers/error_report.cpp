/*
 * Turns a caught exception into the standard error text and shows it through the prompter.
 */
#include "error_report.h"

void ShowStandardError(Prompter& prompter, const std::exception& e, std::string_view procedure,
                       CodeUnit unit, std::string_view unitName) {
  prompter.tell(StandardErrorText(ErrorOf(e), procedure, unit, unitName));
}
