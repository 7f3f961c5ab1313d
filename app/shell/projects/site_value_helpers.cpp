#include "site_value_helpers.h"

#include "vb_rules.h"

namespace General {

float ParseSingleOrDefault(std::string_view text, float defaultValue) {
  try {
    return VB::CSng(VB::CDbl(text));
  } catch (const VB::Error&) {
    return defaultValue;
  }
}

}  // namespace General
