// The folders of the user's own antenna and antenna-mount databases, chosen through the
// Databases Location menu, and the check of the last-used design standard in the settings.
#pragma once

#include "prompter.h"

#include <string>

// The folder, in: the current one, out: the chosen one with a trailing "/"; an empty text back.
std::string GetAntennasDBLocation(Prompter& prompter, std::string& folder);
std::string GetAntennaMountsDBLocation(Prompter& prompter, std::string& folder);

namespace General {
// Any code but the nine design standards becomes "G".
void CheckStandardCode(std::string& code);
}  // namespace General
