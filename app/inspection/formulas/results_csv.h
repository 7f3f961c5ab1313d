// The results CSV file of an inspection results run, with its on/off state, and the text form
// that every result number takes in the file and in the result arrays.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

class Prompter;
namespace platform {
class FileReplacement;
}

namespace modOutputReport {

// A 32-bit float as its seven-digit text, with "." whatever the regional settings say: the file
// is comma-separated and the graphs read the result arrays back with ResultNumberValue.
std::string ResultNumberText(float value);
// A 64-bit float the same way, with up to fifteen digits.
std::string ResultNumberText(double value);
// The value of such a text; 0 for an empty text or one that is no number.
double ResultNumberValue(std::string_view text);
// The values' texts joined by ",".
std::string NumberFields(std::initializer_list<float> values);

class ResultsCsv {
public:
  ResultsCsv();
  ~ResultsCsv();

  // Starts the workspace's name.csv anew: the lines are gathered and written beside the old file
  // at the close, then renamed over it. A path that leaves the workspace or a folder that takes no
  // new file clears CsvOn and warns once, naming the file; the run goes on without the file.
  bool OpenCSVfile(Prompter& prompter, std::string_view workspace, std::string_view escapedName);
  // Puts the file in place; a write that fails is told as the opening's failure, the old file as it
  // was. Closing leaves CsvOn as it is.
  void CloseCSVfile();
  // While CsvOn: count lines holding a single blank.
  void PrintBlankLines(std::int16_t count);
  // While CsvOn: the line with its CR LF.
  void WriteLine(std::string_view line);

  bool CsvOn = false;

private:
  std::unique_ptr<platform::FileReplacement> file_;
  std::string text_;
  Prompter* prompter_ = nullptr;
};

}  // namespace modOutputReport
