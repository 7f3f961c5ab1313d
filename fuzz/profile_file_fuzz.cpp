// The profile reader over any bytes, as the units table: a value written reads back as written and
// every other key keeps its value; the units converter lists and converts every category of it.

#include "fuzz_input.h"
#include "profile_file.h"
#include "scripted_prompter.h"
#include "units_converter.h"

namespace {

struct NoUnitDialogs : UnitConversionWindows {
  void ShowAddNew(dlgAddNewUnitConversion&) override { __builtin_trap(); }
  void ShowEditCurrent(dlgEditCurrentUnitConversion&) override { __builtin_trap(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::bytesOf(data, size);
  // The value to write: the first byte's count of the bytes after it, without line breaks.
  const std::size_t length = std::min<std::size_t>(fuzz::takeByte(input), input.size());
  std::string value(input.substr(0, length));
  std::erase_if(value, [](char c) { return c == '\r' || c == '\n'; });
  input.remove_prefix(length);
  const std::string path = fuzz::folder().write("UnitConversion.db", input);

  const ProfileFile file(path, "\r\n");
  const std::optional<std::string> other = file.Read("GroupNames", "0");
  file.Write("Length", "D1", value);
  if (file.Read("length", "d1") != value) __builtin_trap();
  if (file.Read("GroupNames", "0") != other) __builtin_trap();

  ScriptedPrompter prompter;
  NoUnitDialogs dialogs;
  dlgUnitsConverter converter(prompter, fuzz::folder().path().string(), dialogs);
  converter.Form_Load();
  converter.Form_Activate();
  for (std::int32_t g = 0; g < converter.lstGroup.ListCount(); ++g) {
    converter.lstGroup.ListIndex = g;
    converter.lstGroup_Click();
    for (std::int32_t u = 0; u < converter.lstInput.ListCount(); ++u) {
      converter.lstInput.ListIndex = u;
      converter.lstInput_Click();
    }
  }
  return 0;
}
