// The "Select Standard" dialog dlgStandard: nine options, one per design standard. Its callers
// preset and disable options, and read the chosen one after OK.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "control_states.h"

class dlgStandard {
public:
  struct StandardOption {
    const char* Caption;
    const char* Code;
  };
  // opStandard(1) .. (9); index 0 has no option.
  static constexpr std::array<StandardOption, 10> Options{{{"", ""},
                                                           {"TIA/EIA-222-F", "U"},
                                                           {"TIA-222-G", "G"},
                                                           {"CAN/CSA-S37-13", "C12"},
                                                           {"CAN/CSA-S37-01", "C"},
                                                           {"AU 3995:1994", "A"},
                                                           {"IS 875", "I"},
                                                           {"TIA-222-H", "H"},
                                                           {"AU 1170:2002", "A1170"},
                                                           {"CAN/CSA-S37-18", "C18"}}};
  // The columns by country, top to bottom, as the window lays them out.
  static constexpr std::array<std::array<int, 3>, 4> Columns{{{7, 2, 1}, {9, 3, 4}, {5, 8, 0}, {6, 0, 0}}};

  std::string Caption = "Select Standard";
  std::string Tag = "-1";
  bool Visible = false;
  std::array<OptionState, 10> opStandard;

  void Form_Load();
  void OKButton_Click();
  void CancelButton_Click();
  // True when the key was taken (Esc).
  bool Form_KeyDown(int KeyCode);

  void Select(int index);
  // The selected option's index, 0 when none.
  int Selected() const;
};

// The standard code of an option index 1 to 9, and back; nothing for an unknown one.
std::optional<std::string> StandardCodeOfOption(int index);
int OptionOfStandardCode(std::string_view code);
