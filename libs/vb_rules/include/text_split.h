// The split of a text into pieces at a delimiter, shared by the libraries and the program; each
// caller cleans the text its own way first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace General {

// Pieces 0 to n-1: a blank delimiter also splits at three blanks and the other way round (the
// nearer one ends the piece), one character is skipped after a piece whatever the delimiter's
// length, a trailing delimiter gives no empty last piece and an empty text gives one empty
// piece. More than 32767 pieces is an overflow error (6).
void SplitPieces(std::string text, std::string_view delimiter, std::vector<std::string>& parts);

// Every run of blanks made one blank.
void CollapseBlanks(std::string& text);

}  // namespace General
