// The rewriter of the guyed-mast analysis input, which the inspection results read from the
// workspace: its guy and special-factor lines given a few guys' tensions. Its documented refusal is
// VB::Error (a section line of fewer than seven fields); anything else that escapes is a finding.

#include "analysed_guy_tensions.h"
#include "fuzz_input.h"
#include "vb_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  const uint8_t choice = fuzz::takeByte(input);
  const modOutputReport::UsgFormat format =
      modOutputReport::UsgFormatOf(choice % 2 == 0 ? "U" : "G", 1, choice % 4 < 2 ? "I" : "M");
  const float trueAzimuth = static_cast<float>(fuzz::takeByte(input)) * 1.5F;
  const std::vector<modOutputReport::GuyTensionItem> guys = {{100, 0, 0, 10}, {100, 120, 120, 12.5F},
                                                             {200, 360, 360, 0}};
  try {
    modOutputReport::RewriteGuyLines(input, guys, format, trueAzimuth, 20);
  } catch (const VB::Error&) {
  }
  return 0;
}
