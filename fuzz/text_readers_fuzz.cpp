// The catalogue's and the helpers' readers of text: a FORMAT, a free-format data line, an
// expression and a path as the file system spells it (the environment's, userappdir.txt's), each
// taken from the input as it stands. Their documented refusal is VB::Error (the
// FORMAT interpreter); anything else that escapes is a finding.

#include "data_line.h"
#include "expression_evaluator.h"
#include "file_test.h"
#include "fortran_format.h"
#include "fuzz_input.h"
#include "length_limit.h"
#include "scripted_prompter.h"
#include "vb_rules.h"

#include <cstdlib>

// Lines far beyond libFuzzer's default of 4 KB: a reader slower than linear shows only on long ones
// (a 32 KB FORMAT, a 64 KB data line, a county table's line of many words).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::limitLength(argc, argv, 128 * 1024);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t reader = fuzz::takeByte(input);
  switch (reader % 4) {
    case 0: {
      std::vector<int16_t> widths;
      std::vector<std::string> formats;
      try {
        General::ParseFortranFormat(input, widths, formats);
      } catch (const VB::Error&) {
      }
      break;
    }
    case 1:
      General::ParseDataLine(input);
      break;
    case 2:
      // A path the program takes in names that very file again when it goes out.
      if (const auto text = platform::FromSystemText(input); text && platform::SystemText(*text) != input) std::abort();
      break;
    default: {
      static ScriptedPrompter prompter;
      static SystemClock clock;
      static BasicRandom random;
      clsExpressionEvaluator eval(prompter, clock, random);
      eval.Evaluate(input, true);
      break;
    }
  }
  return 0;
}
