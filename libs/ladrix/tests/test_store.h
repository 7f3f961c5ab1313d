#pragma once
// A store with its engine operations opened up for the tests, and shorthands for constructing one.

#include <memory>
#include <string>
#include <string_view>

#include "ladrix/ladrix.h"
#include "ladrix_test/reference_folder.h"
#include "ladrix_test/temp_dir.h"

class TestStore : public CLadrix {
public:
  using CLadrix::CLadrix;
  using CLadrix::appendFields;
  using CLadrix::CheckLC;
  using CLadrix::validateRow;
  using CLadrix::ConvertToTrueAzim;
  using CLadrix::Get_LoadCondition_Ptr;
  using CLadrix::Get_NextAvilable_RecInPLM;
  using CLadrix::Get_NumberOf_Recs;
  using CLadrix::Get_RecNum_In_Table;
  using CLadrix::loadCaseRowAt;
  using CLadrix::loadCaseRowCount;
  using CLadrix::LTrim;
  using CLadrix::readLoadCaseRows;
  using CLadrix::readRows;
  using CLadrix::rtrim;
  using CLadrix::Sort_Table;
  using CLadrix::StrClean;
  using CLadrix::UpdateLCpointer;
  using CLadrix::UpdatePointers;
  using CLadrix::WriteRawRecord;
  using CLadrix::WriteRowPayload;

  void setProjectType(int16_t type) { m_projectType = type; }
  // The file's bytes, once what the store holds has reached it.
  std::string fileBytes() {
    m_file.flush();
    return ladrix_test::readFile(m_file.path());
  }
  // Writes bytes in place, for what the table writers of other families would put there.
  void writeRaw(int32_t record, int32_t offset, std::string_view bytes) {
    m_file.write(record, offset, bytes.data(), bytes.size());
  }
};

struct CreateOptions {
  int16_t standard = 1;
  int16_t structureType = 1;
  bool comments = false;
  char units = 'I';
  bool sortOnClose = false;
};

inline std::unique_ptr<TestStore> createStore(const std::string& path, const ladrix_test::ReferenceFolder& refs,
                                              CreateOptions o = {}) {
  const std::string folder = refs.text();
  return std::make_unique<TestStore>(path.c_str(), folder.c_str(), folder.c_str(), o.units, false, o.standard,
                                     o.structureType, o.comments, o.units, o.sortOnClose);
}

inline std::unique_ptr<TestStore> openStore(const std::string& path, const ladrix_test::ReferenceFolder& refs) {
  const std::string folder = refs.text();
  return std::make_unique<TestStore>(path.c_str(), folder.c_str(), folder.c_str(), 'I', true, 0, 0, false, 'I',
                                     false);
}
