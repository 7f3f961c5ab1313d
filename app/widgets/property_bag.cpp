#include "property_bag.h"

#include "vb_rules.h"

bool PropertyBag::NoCase::operator()(std::string_view a, std::string_view b) const {
  return VB::StrComp(a, b, VB::Compare::Text) < 0;
}

std::string PropertyBag::read(std::string_view name, std::string_view defaultValue) const {
  const auto it = values_.find(name);
  return it == values_.end() ? std::string(defaultValue) : it->second;
}

bool PropertyBag::readBool(std::string_view name, bool defaultValue) const {
  const auto it = values_.find(name);
  return it == values_.end() ? defaultValue : VB::Val(it->second) != 0;
}

long long PropertyBag::readInt(std::string_view name, long long defaultValue) const {
  const auto it = values_.find(name);
  return it == values_.end() ? defaultValue : static_cast<long long>(VB::Val(it->second));
}

double PropertyBag::readDouble(std::string_view name, double defaultValue) const {
  const auto it = values_.find(name);
  return it == values_.end() ? defaultValue : VB::Val(it->second);
}

void PropertyBag::write(std::string_view name, std::string_view value, std::string_view defaultValue) {
  if (value == defaultValue)
    values_.erase(std::string(name));
  else
    values_[std::string(name)] = std::string(value);
}

void PropertyBag::writeBool(std::string_view name, bool value, bool defaultValue) {
  write(name, value ? "-1" : "0", defaultValue ? "-1" : "0");
}

void PropertyBag::writeInt(std::string_view name, long long value, long long defaultValue) {
  write(name, std::to_string(value), std::to_string(defaultValue));
}

void PropertyBag::writeDouble(std::string_view name, double value) {
  values_[std::string(name)] = VB::CStr(value);
}

bool PropertyBag::contains(std::string_view name) const { return values_.count(name) > 0; }
