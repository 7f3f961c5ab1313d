#pragma once
// The loading-file store: one object opens one record file, either to read an existing file or to create
// a new one, and reads and writes its project values and tables. Every outcome is an integer code;
// nothing is thrown across this interface.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ladrix/g_structures.h"
#include "ladrix/g_structures/structure_tables.h"
#include "ladrix/g_structures/guy_and_line_tables.h"
#include "ladrix/g_structures/appurtenance_and_pole_tables.h"
#include "ladrix/g_structures/load_case_tables.h"
#include "ladrix/g_structures/inspection_tables.h"
#include "ladrix/chain_index.h"
#include "ladrix/load_case_directory.h"
#include "ladrix/record_file.h"
#include "ladrix/record_owners.h"
#include "ladrix/reference_database.h"
#include "ladrix/table_spec.h"
#include "ladrix/trace_log.h"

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
  // Finishes the file (sorts it when asked, hides the static load case of a new file with comments)
  // and closes it: 0, or -1 when a write or the close failed, the file then incomplete. Later calls
  // answer 0. The destructor closes a file still open, but can only log such a failure.
  int32_t Close();

  // --- comments ---
  int32_t WriteComment(const char* text);
  int32_t WriteRecordComment();
  int32_t ReadComment(int32_t rec, g_structures::Comment& comment);
  int32_t ReadCommentRecords(std::vector<int32_t>& list);
  bool SearchComRecVec(int32_t rec) const;
  int32_t InitCommentRecData();

  // --- load cases ---
  int32_t ReadNumberOfLoadingC(int32_t& n);

  // --- project values at fixed places ---
  int32_t WriteProjectTitle(const char* title);
  int32_t ReadProjectTitle(char* title);
  int32_t ReadUnits(g_structures::Units& units);
  int32_t WriteSuppressPatLoadFlag(int16_t flag);
  int16_t ReadSuppressPatLoadFlag(g_structures::SuppressPatLoad& flag);
  int32_t WriteSupportedOn(char code, float elevationAtBase);
  int32_t ReadSupportedOn(g_structures::SupportedOn& supportedOn);
  int32_t WriteImportFactor(float factor);
  int32_t ReadImportFactor(float& factor);
  int32_t WriteTowerLocation(const char* code, float v1, float v2, float v3, float v4);
  int32_t ReadTowerLocation(g_structures::TowerLocation& location);
  int32_t WriteOtherMountingFormat(int16_t format);
  int32_t ReadOtherMountingFormat(int16_t& format);
  int32_t ReadNewOption(int16_t& option);
  int32_t WriteTowerNumOfLegs(int32_t legs);
  int32_t ReadTowerNumOfLegs(int32_t& legs);
  int32_t WriteTrueTowerAzim(float azimuth);
  int32_t ReadTrueTowerAzim(float& azimuth);
  int32_t WriteDAWindLoadFlag(int32_t flag);
  int32_t ReadDAWindLoadFlag(int32_t& flag);
  int32_t WriteDesignTemp(float temperature);
  int32_t ReadDesignTemp(float& temperature);
  int32_t WriteGuyTensBRVflag(int16_t flag);
  int32_t ReadGuyTensBRVflag(int16_t& flag);
  int32_t WriteProjType(int16_t type);
  int32_t ReadProjType(int16_t& type);
  int32_t WriteFileVersion(int32_t version);
  int32_t ReadFileVersion(int32_t& version);
  int32_t WriteInspecReportTblPrint(int16_t p1, int16_t p2, int16_t p3, int16_t p4, int16_t p5);
  int32_t ReadInspecReportTblPrint(int16_t& p1, int16_t& p2, int16_t& p3, int16_t& p4, int16_t& p5);
  int32_t WriteZs(float zs);
  int32_t ReadZs(float& zs);
  int32_t WriteTopoParam222H(int32_t method, float l, float x, int32_t windDirection);
  int32_t ReadTopoParam222H(int32_t& method, float& l, float& x, int32_t& windDirection);
  int32_t WriteFWMeasureFlag(int32_t flag);
  int32_t ReadFWMeasureFlag(int32_t& flag);
  int32_t WriteBalanceTensionFlag(int32_t flag);
  int32_t ReadBalanceTensionFlag(int32_t& flag);
  int32_t WriteConsiderKaFlag(int32_t flag);
  int32_t ReadConsiderKaFlag(int32_t& flag);
  int32_t WriteAusParameters(int32_t region, float terrain, float azimuth, float importanceFactor,
                             float capacityFactor, float mlee);
  int32_t ReadAusParameters(int32_t& region, float& terrain, float& azimuth, float& importanceFactor,
                            float& capacityFactor, float& mlee);

  // --- design record ---
  int32_t WriteStructClass(int16_t structClass);
  int32_t ReadStructClass(int16_t& structClass);
  int32_t WriteExposureCategory(char category);
  int32_t ReadExposureCategory(g_structures::ExpCategory& category);
  int32_t WriteTopographicCategory(int16_t category);
  int32_t ReadTopographicCategory(int16_t& category);
  int32_t WriteLargeDisplacement(char letter, int16_t iterations);
  int32_t ReadLargeDisplacement(g_structures::LargeDisplacement& value);
  int32_t WriteH(float h);
  int32_t ReadH(float& h);
  int32_t WriteCountyInformation(float vMin, float vMax, float viMin, float viMax, float tiMin, float tiMax,
                                 float depth, float ssMin, float ssMax, const char* state, const char* county,
                                 int16_t stateIndex, int16_t countyIndex);
  int32_t ReadCountyInformation(g_structures::County& county);

  // --- factor record ---
  int32_t WriteKaKd(float kdStructure, float kdAppurtenances, float kaMax, int32_t kaMaxLocked);
  int32_t ReadKaKd(float& kdStructure, float& kdAppurtenances, float& kaMax, int32_t& kaMaxLocked);
  int32_t WriteISLocParm(int16_t cyclone, int16_t terrain, int16_t windZone, int16_t reliability);
  int32_t ReadISLocParm(int16_t& cyclone, int16_t& terrain, int16_t& windZone, int16_t& reliability);

  // --- metadata block ---
  int32_t WriteMetaData(const char* location, const char* locationId, const char* owner, const char* fabricator,
                        const char* installer, const char* client, const char* country, const char* dateBuilt,
                        const char* dateModified, const char* comment);
  int32_t ReadMetaData(g_structures::MetaData& metaData);

  // --- whole-file reading ---
  int32_t ReadPlm();
  int32_t ReadPlmOutputTbl();

  // --- reference files ---
  int32_t SetHedDir(const char* folder);
  int32_t SetTxDBDir(const char* folder);
  int32_t SetGuyDBDir(const char* folder);
  int32_t close_Db_files();

  // --- table-header file and range checks ---
  int32_t FindTableNumHed(std::string_view name, int32_t& tableNumber);
  int32_t ReadHeadFile(int32_t tableNumber);
  static void TokenizeString(const std::string& source, const std::string& separators,
                             std::vector<std::string>& tokens);
  int32_t RangeCheck(const float* value, int32_t limitKind, int32_t field);
  int32_t RangeCheck(const int32_t* value, int32_t limitKind, int32_t field);
  int32_t RangeCheck(const int16_t* value, int32_t limitKind, int32_t field);

protected:
  // --- record engine ---
  // The next free record, a word of record 2: asked for by every record written.
  int32_t Get_NextAvilable_RecInPLM() { return m_file.get<int32_t>(2, 0); }
  int32_t Set_NextAvilable_RecInPLM(int32_t n) {
    m_file.put<int32_t>(2, 0, n);
    return 0;
  }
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
  // The count of a whole-file read; -1 for a count no file of this size holds.
  int32_t readableLoadCases(int32_t& n);
  // The block record of load case lc, taken by that case in a file being read; throws when the
  // directory holds none or another case or table has it.
  int32_t loadCaseBlock(int32_t lc);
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
  // The code that refuses a row after its range checks: the write code while refusal is on and a check
  // failed, else 0 (also when there is nothing to check).
  int32_t refusalByChecks(const char* title, ladrix::Checks checks);
  // Walks the table's chain (of load case lc for a per-load-case table) and hands each record's
  // payload and comment to add.
  template <class Add> int32_t walkTable(const ladrix::TableSpec& spec, int32_t lc, Add&& add);
  // walkTable without the load-case check, for a caller that has made it.
  template <class Add> int32_t walkSlot(const ladrix::TableSpec& spec, int32_t lc, Add&& add);
  // Visits the chain from first, each record taken by the table whose slot is at slotByte.
  template <class Visit> void walkOwnedChain(int64_t slotByte, int32_t first, Visit&& visit);
  // Takes record for the table whose slot is at slotByte.
  void claimForTable(int64_t slotByte, int32_t record);
  template <class Rec>
  int32_t appendFields(const ladrix::TableSpec& spec, ladrix::Fields fields, const Rec& rec, float value1 = 0,
                       float value2 = 0, ladrix::Checks checks = {});
  template <class Rec>
  int32_t readRows(const ladrix::TableSpec& spec, ladrix::Fields fields, std::vector<Rec>& rows, int32_t lc = 0);
  template <class Rec> auto rowAdder(ladrix::Fields fields, std::vector<Rec>& rows);
  // Builds the list of load case lc, each row passed through adjust before it is kept.
  template <class Rec, class Adjust>
  int32_t readLoadCaseRows(const ladrix::TableSpec& spec, ladrix::Fields fields, ladrix::LoadCaseRows<Rec>& lists,
                           int32_t lc, Adjust&& adjust);
  template <class Rec>
  int32_t readLoadCaseRows(const ladrix::TableSpec& spec, ladrix::Fields fields, ladrix::LoadCaseRows<Rec>& lists,
                           int32_t lc) {
    return readLoadCaseRows(spec, fields, lists, lc, [](Rec&) {});
  }
  template <class Rec> int32_t loadCaseRowCount(const ladrix::LoadCaseRows<Rec>& lists, int32_t lc);
  template <class Rec>
  int32_t loadCaseRowAt(const ladrix::LoadCaseRows<Rec>& lists, int32_t lc, int32_t i, Rec& out);
  // Record number of the table's slot: absolute, or inside the block of load case lc.
  int32_t slotRecord(const ladrix::TableSpec& spec, int32_t lc);

  // Record number of a record allocated on demand (design, factor): the pointer at pointerByte, the
  // record taken at the next free number when the pointer is still 0.
  int32_t onDemandRecord(int32_t pointerByte);
  int32_t factorPointerByte() const { return m_standard == 4 ? 536 : 128; }

  // Single values at a fixed file byte.
  template <class T> int32_t writeValue(const char* operation, int64_t byte, const T& value);
  template <class T> int32_t readValue(const char* operation, int64_t byte, T& value);
  // Values in the design record: -2 from a reader when the file has none.
  int32_t writeDesign(const char* operation, int32_t offset, const void* bytes, size_t n);
  int32_t readDesign(const char* operation, int32_t offset, void* out, size_t n);
  bool refusedByConstruction(const char* operation);

  // One line of the trace log: its parts written one after another (numbers as a stream writes them,
  // ladrix::Fixed as std::to_string writes it), then the end of the line. The parts are taken by
  // value: many are fields of packed records, which a reference may not bind to.
  template <class... Parts> void log(Parts... parts) { m_log.line(parts...); }
  template <class Op> int32_t guarded(const char* operation, Op&& op);

  ladrix::RecordFile m_file;
  // The owners of the records read from a file opened for reading: each record is read for one table
  // or load case, so no file makes its readers take more rows than it has records.
  ladrix::RecordOwners m_owners;
  // The load-case directory: 39 entries in records 3 and 4, then continuation records linked from byte 316.
  ladrix::LoadCaseIndex m_loadCases{{160, 39, 316}};
  ladrix::TraceLog m_log;
  // Looked up for every row: a row of the same folder reads the bytes held again.
  ladrix::ReferenceDatabase m_txDb, m_guyDb;
  bool m_hedOpen = false;
  std::string m_hedBytes;  // the table-header file, read whole when it is opened
  // What a search of the header file for a title found; the file does not change while it is held,
  // so each title is searched once.
  struct HedSearch {
    enum class Outcome { Found, FileEnds, NotFound } outcome = Outcome::NotFound;
    bool numberSet = false;  // false: the caller's table number stays as it was
    int32_t number = 0;
    std::string title;  // of the table found
  };
  HedSearch searchHed(std::string_view name) const;
  // Found by a title's text without making a string of it: every row asks.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, HedSearch, TextHash, std::equal_to<>> m_hedSearches;  // by title, while held
  // Rows of one table come one after another: the last title found is tried before the map.
  const std::pair<const std::string, HedSearch>* m_lastHedSearch = nullptr;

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
  template <class T> struct LimitPair {
    T lowest = 0, highest = 0;
    bool readable = false;
  };
  // A table's limit lists and their limits as numbers, read once per field and kind. Rows of several
  // tables alternate (a load case's tables), so each table's are kept until the header file changes.
  struct TableLimits {
    std::vector<std::string> largest, smallest;
    std::vector<std::optional<LimitPair<float>>> real;
    std::vector<std::optional<LimitPair<int32_t>>> integer;
  };
  std::unordered_map<int32_t, TableLimits> m_tableLimits;
  TableLimits* m_limits = nullptr;  // of the table read last
  template <class T> const LimitPair<T>& limitsOf(int32_t field);
  // The value lies inside its field's real limits, read before and readable.
  bool inReadLimits(float value, int32_t field) const {
    if (!m_limits || field < 1 || static_cast<size_t>(field) >= m_limits->real.size()) return false;
    const auto& l = m_limits->real[static_cast<size_t>(field)];
    return l && l->readable && !(static_cast<double>(value) < static_cast<double>(l->lowest) ||
                                 static_cast<double>(value) > static_cast<double>(l->highest));
  }
  template <class T> [[gnu::noinline]] const LimitPair<T>& limitsAtSlot(int32_t field);
  template <class T> const LimitPair<T>& readLimits(TableLimits& table, size_t slot, int32_t field);
  int32_t m_lastRangeCode = 0;
  std::string m_lastErrorText;
  std::vector<int32_t> m_commentRows;  // sorted, for the look-up of every row read
  std::vector<bool> m_commentRowMarks;  // by record number, inside the file
  void markCommentRows();
  // The material ids along the chains that material look-ups walk, by slot byte and id word. Whoever
  // reorders rows already in a chain resets them.
  std::map<std::pair<int64_t, int32_t>, ladrix::ChainIndex> m_chainIndexes;
  const ladrix::ChainIndex& syncedChain(int64_t slotByte, int32_t word);
  void resetChainIndexes() { m_chainIndexes.clear(); }
  std::vector<std::pair<std::string, int32_t>> m_errors;

private:
  void createFixedRecords();
  void sortOnClose();
  void hideStaticLoadCase();
  void clearLoadCaseLists();
  void clearOutputLists();
  template <class Value> int32_t rangeCheck(Value value, int32_t limitKind, int32_t field);
  // The code of a value against its field's limits (0 inside them); a refusal is recorded out of line.
  template <class Value, class T> int32_t judgeRange(Value value, const LimitPair<T>& l, int32_t field);
  template <class Value, class T>
  [[gnu::cold, gnu::noinline]] void refuseRange(int32_t code, Value value, const LimitPair<T>& l);
  void rangeRefused(int32_t code, const std::string& value, const std::string& lower, const std::string& upper);

  // The operations and in-memory lists of each table family.
#include "ladrix/tables/structure_tables.inc"
#include "ladrix/tables/guy_and_line_tables.inc"
#include "ladrix/tables/appurtenance_and_pole_tables.inc"
#include "ladrix/tables/load_case_tables.inc"
#include "ladrix/tables/inspection_tables.inc"
};
