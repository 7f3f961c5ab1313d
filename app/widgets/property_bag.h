// The design settings a control keeps with the window that holds it: named values read with a
// default and written against the same default, so a value equal to its default is not stored.
// Names match without regard to case.
#pragma once

#include <map>
#include <string>
#include <string_view>

class PropertyBag {
public:
  std::string read(std::string_view name, std::string_view defaultValue) const;
  bool readBool(std::string_view name, bool defaultValue) const;
  long long readInt(std::string_view name, long long defaultValue) const;
  double readDouble(std::string_view name, double defaultValue) const;

  void write(std::string_view name, std::string_view value, std::string_view defaultValue);
  void writeBool(std::string_view name, bool value, bool defaultValue);
  void writeInt(std::string_view name, long long value, long long defaultValue);
  // Always stored, for the properties that have no default on writing.
  void writeDouble(std::string_view name, double value);

  bool contains(std::string_view name) const;

private:
  struct NoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::map<std::string, std::string, NoCase> values_;
};
