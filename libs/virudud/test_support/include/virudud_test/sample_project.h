#pragma once
// A cable-network project with a row in every table, for the tests and the fuzz seeds.

#include <string>

namespace virudud_test {

// Writes the project to path through CVirudud (comments kept, two load cases, the second with every
// load-case table and a comment row) and returns the closing code.
int writeSampleProject(const std::string& path, bool sortOnClose = false);

// Adds a solver's results to the sample project at path: a final node, an element result and a
// support action in each load case. The code of the rewrite.
int addSampleResults(const std::string& path);

}  // namespace virudud_test
