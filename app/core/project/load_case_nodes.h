// The text of a load case's node in the table tree: the number, "-" and its column letters
// between double quotes (1-"A", 27-"AA").
#pragma once

#include <cstdint>
#include <string>

std::string LoadCaseNodeText(std::int16_t n);
