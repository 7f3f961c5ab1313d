// Reading a model object's property by its name at run time, for the property sort.
#pragma once

#include "vb_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The text of the named property (any case); an unknown name is error 438.
inline std::string PropertyByName(
    std::string_view name,
    std::initializer_list<std::pair<std::string_view, std::string>> properties) {
  for (const auto& [property, text] : properties)
    if (VB::TextEquals(property, name)) return text;
  throw VB::Error(438, "Object doesn't support this property or method");
}
