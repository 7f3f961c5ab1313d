#pragma once
// The loading-file store: one object opens one record file, either to read an existing file or to create
// a new one, and reads and writes its project values and tables. Every outcome is an integer code;
// nothing is thrown across this interface.

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ladrix/g_structures.h"
#include "ladrix/record_file.h"
#include "ladrix/table_spec.h"


class CLadrix {
public:
  CLadrix(const char* filePath, const char* dbDir, const char* hedDir, char dbUnits, bool openExisting,
          int16_t standard, int16_t structureType, bool hasComments, char fileUnits, bool sortOnClose);
  virtual ~CLadrix();
  CLadrix(const CLadrix&) = delete;
  CLadrix& operator=(const CLadrix&) = delete;

  // --- store object ---
  int32_t GetConstructorReturnCode() const { return m_constructorCode; }
  int32_t ReadStdTT(int16_t& standard, int16_t& structureType) const;
  void SetDataValidate(bool accept) { m_refuse = !accept; }
  void GetLastError(char& text, int32_t& code) const;
  bool HasComments() const { return m_commentsArgument; }

  // --- comments ---
  int32_t WriteComment(const char* text);
  int32_t WriteRecordComment();
  int32_t ReadComment(int32_t rec, g_structures::Comment& comment);
  int32_t ReadCommentRecords(std::vector<int32_t>& list);
  bool SearchComRecVec(int32_t rec) const;
  int32_t InitCommentRecData();

  // --- load cases ---
  int32_t ReadNumberOfLoadingC(int32_t& n);

  // --- factor record ---
  int32_t WriteKaKd(float kdStructure, float kdAppurtenances, float kaMax, int32_t kaMaxLocked);
  int32_t ReadKaKd(float& kdStructure, float& kdAppurtenances, float& kaMax, int32_t& kaMaxLocked);

  // --- reference files ---
  int32_t SetHedDir(const char* folder);
  int32_t SetTxDBDir(const char* folder);
  int32_t SetGuyDBDir(const char* folder);
  int32_t close_Db_files();

  // --- table-header file and range checks ---
  int32_t FindTableNumHed(const std::string& name, int32_t& tableNumber);
  int32_t ReadHeadFile(int32_t tableNumber);
  static void TokenizeString(const std::string& source, const std::string& separators,
                             std::vector<std::string>& tokens);
  int32_t RangeCheck(const float* value, int32_t limitKind, int32_t field);
  int32_t RangeCheck(const int32_t* value, int32_t limitKind, int32_t field);
  int32_t RangeCheck(const int16_t* value, int32_t limitKind, int32_t field);

protected:
  // --- record engine ---
  int32_t Get_NextAvilable_RecInPLM();
  int32_t Set_NextAvilable_RecInPLM(int32_t n);
  int32_t Get_Int_From_File(int32_t record, int32_t offset);
  int32_t UpdatePointers(int32_t record, int32_t offset, bool withValues, float value1, float value2,
                         int32_t nrecs);
  bool WriteRowPayload(const char* bytes, int32_t n);
  bool WriteRawRecord(const char* bytes, int32_t n);
  int32_t FindNumofRecords(int32_t first, int32_t last);
  int32_t Get_NumberOf_Recs(int32_t first, int32_t last);
  int32_t Get_RecNum_In_Table(int32_t first, int32_t unused, int32_t n);
  int32_t Get_LoadCondition_Ptr(int32_t lc);
  int32_t Existing_LoadCases_InPLM(int32_t& rec, int32_t& off, int32_t& count);
  void Write_NextLoadCase_ToPLM(int32_t block, int32_t baseSlots);
  int32_t UpdateLCpointer(int32_t& block);
  int32_t CheckLC(int32_t lc);
  int32_t Sort_Table(int32_t first, int32_t last, int32_t keyOffset1, int32_t keyOffset2, int32_t record,
                     int32_t offset);
  float ConvertToTrueAzim(float azimuth);

  static void StrClean(const char* text, char* upperOut, char* paddedOut, int32_t n);
  static void LTrim(char* text);
  static char* rtrim(char* text, char c);

  // --- the common table pattern ---
  // Appends one row whose payload is already laid out: the construction and standard-2 gates, the range
  // checks of the listed arguments, then the write.
  int32_t appendRow(const ladrix::TableSpec& spec, const void* payload, int32_t n, float value1 = 0,
                    float value2 = 0, ladrix::Checks checks = {});
  // The range checks of one row: the write code they leave (-48 when the table is not in the file).
  int32_t validateRow(const char* title, ladrix::Checks checks);
  // Walks the table's chain (of load case lc for a per-load-case table) and hands each record's
  // payload and comment to add.
  template <class Add> int32_t walkTable(const ladrix::TableSpec& spec, int32_t lc, Add&& add);
  template <class Rec>
  int32_t appendFields(const ladrix::TableSpec& spec, ladrix::Fields fields, const Rec& rec, float value1 = 0,
                       float value2 = 0, ladrix::Checks checks = {});
  template <class Rec>
  int32_t readRows(const ladrix::TableSpec& spec, ladrix::Fields fields, std::vector<Rec>& rows, int32_t lc = 0);
  template <class Rec>
  int32_t readLoadCaseRows(const ladrix::TableSpec& spec, ladrix::Fields fields, ladrix::LoadCaseRows<Rec>& lists,
                           int32_t lc);
  template <class Rec> int32_t loadCaseRowCount(const ladrix::LoadCaseRows<Rec>& lists, int32_t lc);
  template <class Rec>
  int32_t loadCaseRowAt(const ladrix::LoadCaseRows<Rec>& lists, int32_t lc, int32_t i, Rec& out);
  // Record number of the table's slot: absolute, or inside the block of load case lc.
  int32_t slotRecord(const ladrix::TableSpec& spec, int32_t lc);

  // Record number of a record allocated on demand (design, factor): the pointer at pointerByte, the
  // record taken at the next free number when the pointer is still 0.
  int32_t onDemandRecord(int32_t pointerByte);
  int32_t factorPointerByte() const { return m_standard == 4 ? 536 : 128; }

  void log(const std::string& line);
  template <class Op> int32_t guarded(const char* operation, Op&& op);

  ladrix::RecordFile m_file;
  std::ofstream m_log;
  std::ifstream m_txDb, m_guyDb;
  bool m_hedOpen = false;
  std::string m_hedBytes;  // the table-header file, read whole when it is opened

  bool m_commentsArgument = false;
  float m_trueTowerAzimuth = 0;
  int16_t m_projectType = 0;
  int32_t m_fileVersion = 0;
  int16_t m_standard = 0;
  int16_t m_structureType = 0;
  bool m_refuse = true;
  bool m_oldMaterial = true;
  bool m_commentsFlag = false;
  bool m_openExisting = false;
  bool m_sortOnClose = false;
  std::string m_filePath, m_dbDir, m_hedDir;
  char m_dbUnits[2] = {'I', 0};
  char m_fileUnits[2] = {'I', 0};
  int32_t m_constructorCode = 0;
  int32_t m_writeCode = 0;
  int32_t m_currentHedTable = 0;
  std::vector<std::string> m_largestValues, m_smallestValues;
  int32_t m_lastRangeCode = 0;
  std::string m_lastErrorText;
  std::vector<int32_t> m_commentRows;
  std::vector<std::pair<std::string, int32_t>> m_errors;

private:
  void createFixedRecords();
  void sortOnClose();
  void hideStaticLoadCase();
  template <class Value> int32_t rangeCheck(Value value, int32_t limitKind, int32_t field);
};
