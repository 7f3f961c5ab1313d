// An object library file: a binary file of parametric drawing objects, one per member shape type
// ("Angle", "Channel", "Solid Round" ...), read through the object-file reader. readObjects holds
// one object; allObjects holds every object of one file and finds one by a member description.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class readObjects {
public:
  int16_t objNum = 0;
  std::string objName;

  // The object of that number, when the file exists; otherwise nothing changes.
  void readObjFileObjNum(const std::string& fileName, int32_t number);
  // The object whose name equals name (case ignored): its stored name is written back into name
  // (empty when none) and, when found, its values, formulas and connections are loaded. objNum
  // and objName stay as they are.
  void readObjFileObjName(const std::string& fileName, std::string& name);

  // Values 0 to 4 are the sizes H, V, L, T and F. Before any values were loaded they are error 9.
  void setObjectSizeH(float h);
  void setObjectSizeV(float v);
  void setObjectSizeL(float l);
  void setObjectSizeT(float t);
  void setObjectSizeF(float f);
  void setObjectSizes(float h, float v, float l, float t, float f);

  std::vector<int16_t> getConnection() const { return connections_; }
  std::vector<std::string> getFormulas() const { return formulas_; }
  std::vector<float> getValues() const { return values_.value_or(std::vector<float>{}); }
  void setObjNum(int16_t number) { objNum = number; }

private:
  void setObjectSize(size_t index, float value);

  std::optional<std::vector<float>> values_;  // none until an object was read
  std::vector<std::string> formulas_;
  std::vector<int16_t> connections_;
};

class allObjects {
public:
  // Every object of the file; a missing file or a count of 0 or less leaves none to find.
  void loadAllobjects(const std::string& fileName);
  // The object of the description's shape type takes the five sizes; nothing when none.
  void setObjectSize(const std::string& description, float h, float v, float l, float t, float f);
  // The found object's arrays; empty when none.
  std::vector<int16_t> getConnection(const std::string& description) const;
  std::vector<std::string> getFormulas(const std::string& description) const;
  std::vector<float> getValues(const std::string& description) const;

  int16_t count() const { return count_; }

private:
  // The index (1 to the count) of the first object named by the description's shape type; 0 none.
  int32_t find(const std::string& description) const;

  std::vector<readObjects> objects_;  // element i is object number i; element 0 stays empty
  int16_t count_ = 0;
};
