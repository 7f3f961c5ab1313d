#include "project_names.h"

#include "vb_rules.h"

#include <array>
#include <utility>

namespace MRegistry {

namespace {

// In the order they are replaced; the tilde goes first so that the codes keep theirs.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kEscapes{{
    {"~", "~TL"},
    {"\\", "~BS"},
    {"/", "~SL"},
    {":", "~CL"},
    {"*", "~ST"},
    {"?", "~QM"},
    {"\"", "~QQ"},
    {"<", "~LT"},
    {">", "~GT"},
    {"|", "~PP"},
}};

}  // namespace

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
  return VB::Replace(text, search, replacement, VB::Compare::Text);
}

std::string EscapePrjName(std::string_view name) {
  std::string escaped(name);
  for (const auto& [character, code] : kEscapes) escaped = ReplaceAll(escaped, character, code);
  return escaped;
}

}  // namespace MRegistry
