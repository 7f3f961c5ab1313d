#include "code_validators.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <exception>
#include <string>

namespace {

bool oneOf(std::string_view text, std::string_view letters) {
  return text.size() == 1 && letters.find(text[0]) != std::string_view::npos;
}

template <std::size_t N>
bool inList(std::string_view text, const std::array<std::string_view, N>& list) {
  for (auto item : list)
    if (text == item) return true;
  return false;
}

// The validators trap their own errors.
template <typename Test>
bool guarded(Test&& test) {
  try {
    return test();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

namespace General {

bool isPanelTypeCode(std::string_view text) {
  return guarded([&] { return oneOf(VB::UCase(text), "ACDSVXZ"); });
}

bool isPlanBracingCode(std::string_view text) {
  static constexpr std::array<std::string_view, 4> kCodes{"O", "M", "W", "MW"};
  return guarded([&] {
    return inList(VB::UCase(FileFunctions::CleanString(std::string(text), false)), kCodes);
  });
}

bool isTorsionResistorType(std::string_view text) {
  return guarded([&] { return oneOf(VB::UCase(text), "NRL"); });
}

bool isWeldLineType(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kTypes{"FIL", "PLU", "SQU", "VEE",
                                                          "BEV", "CP ", "COM"};
  return guarded([&] {
    std::string head = VB::Left(VB::LTrim(text), 3);
    head.resize(3, ' ');
    return inList(head, kTypes);
  });
}

}  // namespace General

bool IsAntennaType(std::string_view text) {
  static constexpr std::array<std::string_view, 6> kTypes{"CH    ", "GRID  ", "HP    ",
                                                          "KS    ", "STD   ", "STD+R "};
  return guarded([&] {
    std::string code = VB::Left(VB::UCase(text), 6);
    code.resize(6, ' ');
    return inList(code, kTypes);
  });
}

bool IsReflectorType(std::string_view text) {
  return guarded([&] {
    const char first = text.empty() ? ' ' : text[0];
    return first == 'E' || first == 'R';
  });
}

bool IsFlatOrRoundShape(std::string_view text) {
  return guarded([&] {
    std::string compact(text);
    General::CompactBlanks(compact);
    return compact == "F" || compact == "R";
  });
}
