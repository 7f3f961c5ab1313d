// The folders of the user's own antenna and antenna-mount databases, chosen through the
// Databases Location menu, and the check of the last-used design standard in the settings.
#pragma once

#include "prompter.h"
#include "registry.h"

#include <string>

// The folder, in: the current one, out: the chosen one with a trailing "/"; an empty text back.
std::string GetAntennasDBLocation(Prompter& prompter, std::string& folder);
std::string GetAntennaMountsDBLocation(Prompter& prompter, std::string& folder);

// The RISA Tower program's steel grade file that the RISA Tower import reads the grades' strengths
// from, chosen and kept in the settings; a cancelled choice keeps the one set. False after the
// message that the setting could not be written.
bool ChooseRisaSteelGradeFile(Prompter& prompter, Registry& registry, const std::string& appTitle);

namespace General {
// Any code but the nine design standards becomes "G".
void CheckStandardCode(std::string& code);
}  // namespace General
