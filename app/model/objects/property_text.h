// Reading a model object's property by its name at run time, for the property sort.
#pragma once

#include "vb_rules.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The text of the named property (any case), read only for the property asked; an unknown name
// is error 438.
template <class Object>
using PropertyReader = std::string (*)(const Object&);
template <class Object>
std::string PropertyByName(const Object& object, std::string_view name,
                           std::initializer_list<std::pair<std::string_view, PropertyReader<Object>>> properties) {
  for (const auto& [property, read] : properties)
    if (VB::TextEquals(property, name)) return read(object);
  throw VB::Error(438, "Object doesn't support this property or method");
}
