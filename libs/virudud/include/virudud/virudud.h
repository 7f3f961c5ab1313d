#pragma once
// The cable-network file library: one object opens a cable-network project (.QRV) or solver input
// (.BCA) file, either to read it or to write a new one, and reads and writes its project values, load
// cases and tables. Every outcome is an integer code; nothing is thrown across this interface.
//
// File layout, on the 80-byte record file of the loading-file library (little-endian):
//   record 1, the header (no links):
//      0 char[8]  "VIRUDUD" and a NUL
//      8 int32    layout version (1)
//     12 int32    file version (WriteFileVersion)
//     16 int16    standard number        18 int16  tower value
//     20 char     units letter           21 char   project units letter
//     22 char     "Y" when the file keeps comments, else "N"
//     23 char     "Y" when the tables were sorted on closing, else "N"
//     24 int32    number of load cases
//     28 int32    first record of the section directory
//     32 int32    number of records in the file (a shorter file is truncated)
//     36..79      zero
//   every other record belongs to exactly one chain: 0 back link, 4 forward link (0 ends the chain),
//   8..79 payload. A chain holds a byte stream: int32 length, then the bytes, using no more records than
//   they need.
//   The directory stream is a list of (int32 kind, int32 load case, int32 first record) entries, one
//   per section; the load case is 0 for the project-wide sections. Section kinds:
//      1 project title (up to 80 characters)      2 metadata (the MetaData record)
//     16..19 NETWORK NODES, NODES ON MAST, NODES AT ANCHORS, CABLE ELEMENTS
//     32 load case title (up to 80 characters), one for every load case 1..n
//     48..52 EXTRA LOADS ON NODES, EXTRA LOADS ON ELEMENTS, PRESCRIBED DISPLACEMENT OF MAST ANCHORS,
//            PRESCRIBED DISPLACEMENT OF ANCHORS, the wind record (at most one row)
//     256..258 the solver's results of a load case: final nodes, element results, actions onto the
//            supports, each int32 record size then the records (NetworkNodeFinal, ElementForce,
//            SupportAction); kinds above 258 are skipped when reading
//   A table section is int32 record size followed by the rows, each the caller's record byte for byte
//   (g_structures.h); a table without rows has no section.
// A file being written goes to a temporary file beside the target, which it replaces only when Close
// (or destruction) completes; a row refused by the data checks leaves the target untouched.

#include <cstdint>
#include <string>
#include <vector>

#include "virudud/g_structures.h"

namespace virudud {

enum Code : int32_t {
  kOk = 0,
  kCannotOpen = -1,      // missing, not a regular file, or not readable / not creatable
  kForeignFile = -2,     // not a cable-network file
  kDamagedFile = -3,     // truncated, broken chains, sections that do not fit their kind
  kNewerLayout = -4,     // written by a later layout version
  kCannotWrite = -5,     // the file could not be completed or put in place
  kNoSuchRow = -10,
  kNoSuchLoadCase = -11,
  kNoRowWritten = -12,   // a comment call before the first row
  kNoLoadCaseOpen = -13, // a load-case row before the first WriteLoadingTitle
  kOtherLoadCase = -14,  // a load-case row for another load case than the one opened last
  kWindWritten = -15,    // a second wind record in one load case
  kWrongMode = -16,      // a write to a file opened for reading, or ReadQuarvent on a new file
  kRowRefused = -17,     // the data checks refused the row
  kNotRead = -18,        // a table read before ReadQuarvent
  kNoWindRecord = -19,
  kNullRecord = -20,     // a flat call given no record to fill
  kResultsNotRead = -21, // a result read before ReadOutputQuarvent, or a result write before ReadQuarvent
};

// The tables with rows: name, record, project-wide (P) or per load case (C). Each has NameSize and
// NameAt; the writers, whose argument lists differ, are declared by hand.
#define VIRUDUD_TABLES(P, C)                            \
  P(NetworkNodes, NodeRecord, 0)                        \
  P(NodesRestraintsMast, NodeRestraintRecord, 1)        \
  P(NodesRestraintsAnchor, NodeRestraintRecord, 2)      \
  P(CableElements, CableElementRecord, 3)               \
  C(ExtNodalLoads, NodalLoadRecord, 0)                  \
  C(ExtElementLoads, ElementLoadRecord, 1)              \
  C(SupportDisplacentMast, NodeRecord, 2)               \
  C(SupportDisplacentAnchor, NodeRecord, 3)

// The solver's result tables of a load case: name, record, index.
#define VIRUDUD_RESULTS(R)                  \
  R(NetworkNodesFinal, NetworkNodeFinal, 0) \
  R(ElementForces, ElementForce, 1)         \
  R(ActionOntoSupport, SupportAction, 2)

}  // namespace virudud

class CVirudud {
public:
  // units and projectUnits are letters ("I" or "M"); the two folders are kept for the call shape and
  // not used. openExisting false creates a new file at close, through a temporary beside it (the
  // file's name, a dot and six letters or digits).
  CVirudud(const char* file, const char* dataDir, const char* headerDir, char units, bool openExisting,
           int16_t standard, int16_t towerValue, bool keepComments, char projectUnits, bool sortOnClose);
  ~CVirudud();
  CVirudud(const CVirudud&) = delete;
  CVirudud& operator=(const CVirudud&) = delete;

  int32_t GetConstructorReturnCode() const { return m_constructorCode; }
  // true (the default is false) writes rows that fail the data checks; false refuses them.
  void SetDataValidate(bool accept) { m_accept = accept; }
  // Writes a new file and puts it in place; reading objects just release the file. Later calls do
  // nothing and give the first result again.
  int32_t Close();

  // --- header values ---
  int32_t ReadUnits(virudud::g_structures::Units& units) const;
  int32_t ReadStandard(int16_t& standard) const;
  int32_t ReadFileVersion(int32_t& version) const;
  int32_t WriteFileVersion(int32_t version);
  int32_t ReadProjectTitle(virudud::g_structures::Comment& title) const;
  int32_t WriteProjectTitle(const char* title);
  int32_t ReadMetaData(virudud::g_structures::MetaData& metaData) const;
  int32_t WriteMetaData(const char* location, const char* locationId, const char* owner, const char* fabricator,
                        const char* installer, const char* client, const char* country, const char* dateBuilt,
                        const char* dateModified, const char* comment);

  // --- whole file ---
  int32_t ReadQuarvent();

  // --- load cases (numbered from 1) ---
  int32_t ReadNumberOfLoadingC(int32_t& n) const;
  int32_t ReadLoadingTitle(int32_t lc, virudud::g_structures::Comment& title) const;
  int32_t WriteLoadingTitle(const char* title);

  // --- comments of the row written last ---
  int32_t WriteComment(const char* text);
  int32_t WriteRecordComment();

  // --- tables ---
#define VIRUDUD_DECLARE_PROJECT(name, Rec, index) \
  int32_t name##Size() const;                     \
  int32_t name##At(int32_t row, virudud::g_structures::Rec& rec) const;
#define VIRUDUD_DECLARE_CASE(name, Rec, index) \
  int32_t name##Size(int32_t lc) const;        \
  int32_t name##At(int32_t lc, int32_t row, virudud::g_structures::Rec& rec) const;
  VIRUDUD_TABLES(VIRUDUD_DECLARE_PROJECT, VIRUDUD_DECLARE_CASE)
#undef VIRUDUD_DECLARE_PROJECT
#undef VIRUDUD_DECLARE_CASE
  int32_t WindLoadingAt(int32_t lc, virudud::g_structures::WindLoading& rec) const;

  // --- the solver's results (load cases from 1, rows from 0) ---
  // Reads the result sections of a file opened for reading.
  int32_t ReadOutputQuarvent();
  // A solver's side: after ReadQuarvent, the Write calls collect new results (the first one drops
  // those the file had) and WriteOutputQuarvent rewrites the file with its input and them.
#define VIRUDUD_DECLARE_RESULT(name, Rec, index)                                      \
  int32_t name##Size(int32_t lc) const;                                               \
  int32_t name##At(int32_t lc, int32_t row, virudud::g_structures::Rec& rec) const;   \
  int32_t Write##name(int32_t lc, const virudud::g_structures::Rec& rec);
  VIRUDUD_RESULTS(VIRUDUD_DECLARE_RESULT)
#undef VIRUDUD_DECLARE_RESULT
  int32_t WriteOutputQuarvent();

  int32_t WriteNetworkNodes(int32_t node, float v1, float v2, float v3, float v4, float v5, float v6);
  int32_t WriteNodesRestrainMast(int32_t node, float v1, float v2, float v3, int32_t v4);
  int32_t WriteNodesRestrainAnchor(int32_t node, float v1, float v2, float v3, int32_t v4);
  int32_t WriteCableElements(int32_t v1, int32_t v2, int32_t v3, float v5, float v6, float v7, const char* v4);
  int32_t WriteWindLoading(float v1, float v2, float v3, float v4, float v5, int32_t v6, int32_t v7, float v8,
                           float v9, float v10, float v11, float v12, float v13, float v14, float v15, int32_t v16,
                           int32_t v17);
  int32_t WriteExtNodalLoads(int32_t lc, int32_t node, float v1, float v2, float v3);
  int32_t WriteExtElementLoads(int32_t lc, int32_t element, float v1, float v2, float v3, float v4, float v5,
                               float v6, int32_t kind);
  int32_t WriteSupportDisplacentMast(int32_t lc, int32_t node, float v1, float v2, float v3, float v4, float v5,
                                     float v6);
  int32_t WriteSupportDisplacentAnchor(int32_t lc, int32_t node, float v1, float v2, float v3, float v4, float v5,
                                       float v6);

private:
  static constexpr int kProjectTables = 4;
  static constexpr int kCaseTables = 5;  // the four row tables and the wind record
  static constexpr int kWindTable = 4;
  static constexpr int kResultTables = 3;
  using Rows = std::vector<std::string>;  // each row the record's bytes
  struct LoadCase {
    std::string title;
    Rows tables[kCaseTables];
    Rows results[kResultTables];
  };

  int32_t open();
  int32_t createTemp();
  int32_t writeGate() const;
  int32_t decodeTables();
  int32_t writeFile();
  void sortTables();
  // The gates of every writer, then the row appended; valid tells whether the data checks passed.
  int32_t appendRow(Rows& table, std::string row, size_t commentOffset, bool valid);
  int32_t appendProjectRow(int table, std::string row, size_t commentOffset, bool valid);
  int32_t appendCaseRow(int32_t lc, int table, std::string row, size_t commentOffset, bool valid);
  const Rows* caseTable(int32_t lc, int table) const;
  int32_t rowCount(const Rows* table) const;
  int32_t copyRow(const Rows* table, int32_t row, void* out, size_t size) const;
  const Rows* resultTable(int32_t lc, int table) const;
  int32_t resultCount(const Rows* table) const;
  int32_t appendResult(int32_t lc, int table, const void* rec, size_t size);

  std::string m_path;
  std::string m_tempPath;
  bool m_reading;
  bool m_keepComments;
  bool m_sortOnClose;
  bool m_accept = false;
  bool m_closed = false;
  bool m_tablesRead = false;
  bool m_refused = false;
  bool m_resultsRead = false;
  bool m_resultsWritten = false;
  int32_t m_constructorCode = virudud::kOk;
  int32_t m_closeCode = virudud::kOk;

  char m_units;
  char m_projectUnits;
  int16_t m_standard;
  int16_t m_towerValue;
  int32_t m_fileVersion = 0;
  std::string m_title;
  virudud::g_structures::MetaData m_metaData{};
  Rows m_project[kProjectTables];
  std::vector<LoadCase> m_loadCases;
  int32_t m_loadCaseCount = 0;  // of the file; the tables arrive with ReadQuarvent

  // The sections of a file being read, by kind and load case, until ReadQuarvent decodes them.
  struct RawSection {
    int32_t kind;
    int32_t lc;
    std::string bytes;
  };
  std::vector<RawSection> m_sections;

  Rows* m_lastTable = nullptr;  // the row written last, for the comment calls
  size_t m_lastCommentOffset = 0;
};
