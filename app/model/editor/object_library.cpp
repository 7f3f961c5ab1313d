/*
 * Loads numbered drawing objects from a library file into memory and finds them by member
 * description. Each object is read through ObjProps from a stream opened for that one read.
 * allObjects takes the count from the file first, then lets each readObjects load itself under its
 * own number. The later calls go through find, and its 0 means that a size change does nothing and
 * a query returns an empty array. New sizes overwrite loaded values in memory only; the file is
 * opened just for reading.
 */
#include "object_library.h"

#include "file_test.h"
#include "object_file_reader.h"
#include "shape_classifier.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <fstream>

namespace {

// The file open for binary reading, as each read opens and closes it on its own.
std::ifstream OpenObjectFile(const std::string& fileName) {
  std::ifstream file(platform::ToPath(fileName), std::ios::binary);
  if (!file) platform::ThrowUnopened(platform::ToPath(fileName));
  return file;
}

}  // namespace

void readObjects::readObjFileObjNum(const std::string& fileName, int32_t number) {
  if (!General::FileExists(fileName)) return;
  std::ifstream file = OpenObjectFile(fileName);
  const ObjProps props;
  objNum = VB::CInt(double(number));
  objName = props.getObjName(file, number);
  values_ = props.getObjValues(file, number);
  formulas_ = props.getObjFormulas(file, number);
  connections_ = props.getObjConnections(file, number);
}

void readObjects::readObjFileObjName(const std::string& fileName, std::string& name) {
  if (!General::FileExists(fileName)) return;
  std::ifstream file = OpenObjectFile(fileName);
  const ObjProps props;
  const int32_t number = props.getobjNumber(file, name);
  // name is overwritten before the not-found exit, so an empty name tells the caller that nothing
  // matched, while the arrays keep what an earlier read left in them.
  name = number > 0 ? props.getObjName(file, number) : std::string();
  if (number <= 0) return;
  values_ = props.getObjValues(file, number);
  formulas_ = props.getObjFormulas(file, number);
  connections_ = props.getObjConnections(file, number);
}

void readObjects::setObjectSize(size_t index, float value) {
  if (!values_) throw VB::Error(9);
  // The empty test has to come first: size() - 1 is unsigned and would wrap to a huge number,
  // letting every index through. With three values loaded, indexes 3 and 4 are ignored.
  if (values_->empty() || index > values_->size() - 1) return;
  (*values_)[index] = value;
}

void readObjects::setObjectSizeH(float h) { setObjectSize(0, h); }
void readObjects::setObjectSizeV(float v) { setObjectSize(1, v); }
void readObjects::setObjectSizeL(float l) { setObjectSize(2, l); }
void readObjects::setObjectSizeT(float t) { setObjectSize(3, t); }
void readObjects::setObjectSizeF(float f) { setObjectSize(4, f); }

void readObjects::setObjectSizes(float h, float v, float l, float t, float f) {
  setObjectSizeH(h);
  setObjectSizeV(v);
  setObjectSizeL(l);
  setObjectSizeT(t);
  setObjectSizeF(f);
}

void allObjects::loadAllobjects(const std::string& fileName) {
  if (!General::FileExists(fileName)) {
    count_ = 0;
    return;
  }
  {
    // The inner block closes this stream before the loop below opens the file again for each
    // object.
    std::ifstream file = OpenObjectFile(fileName);
    count_ = VB::CInt(double(BinFileModule::GetObjCount(file)));
  }
  if (count_ <= 0) return;
  // One element more than the count lets object numbers serve as indexes: 3 objects give 4
  // elements, of which 1 to 3 are filled. It also drops the objects of an earlier load.
  objects_.assign(size_t(count_) + 1, readObjects{});
  for (int32_t i = 1; i <= count_; ++i) objects_[size_t(i)].readObjFileObjNum(fileName, i);
}

int32_t allObjects::find(const std::string& description) const {
  const std::string key = VB::UCase(CommonFunctions::GetShapeTypeFromName(description));
  for (int32_t i = 1; i <= count_ && size_t(i) < objects_.size(); ++i)
    if (VB::UCase(objects_[size_t(i)].objName) == key) return i;
  return 0;
}

void allObjects::setObjectSize(const std::string& description, float h, float v, float l, float t, float f) {
  const int32_t i = find(description);
  if (i > 0 && count_ > 0) objects_[size_t(i)].setObjectSizes(h, v, l, t, f);
}

std::vector<int16_t> allObjects::getConnection(const std::string& description) const {
  const int32_t i = find(description);
  return i > 0 && count_ > 0 ? objects_[size_t(i)].getConnection() : std::vector<int16_t>{};
}

std::vector<std::string> allObjects::getFormulas(const std::string& description) const {
  const int32_t i = find(description);
  return i > 0 && count_ > 0 ? objects_[size_t(i)].getFormulas() : std::vector<std::string>{};
}

std::vector<float> allObjects::getValues(const std::string& description) const {
  const int32_t i = find(description);
  return i > 0 && count_ > 0 ? objects_[size_t(i)].getValues() : std::vector<float>{};
}
