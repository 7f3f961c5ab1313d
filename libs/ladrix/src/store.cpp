// Construction and closing of the store object.

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

#include "ladrix/ladrix.h"
#include "reference_files.h"
#include "table_pattern.h"

namespace {

// The paths are held as texts: only the system's limit of a whole path (PATH_MAX with its NUL) stays.
constexpr size_t kMaxPathText = PATH_MAX - 1;

// Anything but m or M, a NUL included, counts as 'I'. The cast matters because toupper is
// undefined for negative char values.
char unitLetter(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u == 'M' ? 'M' : 'I';
}

// Slots that closing reorders, with their keys as record offsets (0: key not used).
struct CloseSort {
  // record and offset locate the slot; Sort_Table reads key1 as a float and key2 as an integer.
  // Thus {8, 72, 0, 8} orders the chain at record 8, byte 72 by the integer at byte 8 alone.
  int32_t record, offset, key1, key2;
};
constexpr CloseSort kPoleCloseSort[] = {
    {5, 0, 14, 0}, {7, 32, 0, 8}, {8, 72, 0, 8}, {8, 48, 0, 8}, {7, 40, 0, 8}, {7, 48, 0, 8}, {8, 16, 0, 8},
};
constexpr CloseSort kLatticeCloseSort[] = {{5, 0, 12, 0}, {5, 28, 12, 0}};
// The slot at record 14, byte 8 comes twice. Its second entry uses only the first key, and the
// stable sort keeps the order that the second key gave.
constexpr CloseSort kCommonCloseSort[] = {
    {5, 60, 12, 0},  {14, 8, 8, 12}, {6, 0, 12, 0},  {14, 0, 52, 8}, {6, 16, 8, 0},  {14, 16, 8, 0},
    {9, 8, 8, 0},    {14, 8, 8, 0},  {6, 64, 8, 0},  {14, 24, 8, 0}, {7, 16, 8, 0},  {14, 32, 8, 0},
    {6, 72, 8, 12},
};
// Per load case, records counted from the block record.
constexpr CloseSort kLoadCaseCloseSort[] = {{1, 0, 8, 0}, {1, 16, 40, 0}, {2, 24, 8, 0}};

}  // namespace

// Record file errors end up in m_constructorCode instead of leaving the constructor, and appendRow
// hands that code to its refusal check.
CLadrix::CLadrix(const char* filePath, const char* dbDir, const char* hedDir, char dbUnits, bool openExisting,
                 int16_t standard, int16_t structureType, bool hasComments, char fileUnits, bool sortOnClose)
    : m_commentsArgument(hasComments),
      m_standard(standard),
      m_structureType(structureType),
      m_oldMaterial(standard != 2),
      m_commentsFlag(hasComments),
      m_openExisting(openExisting),
      m_sortOnClose(sortOnClose) {
  m_filePath = filePath ? filePath : "";
  m_dbDir = dbDir ? dbDir : "";
  m_hedDir = hedDir ? hedDir : "";
  m_dbUnits[0] = unitLetter(dbUnits);
  m_fileUnits[0] = unitLetter(fileUnits);

  if (m_dbDir.size() <= kMaxPathText) m_log.open(ladrix::errorLogPath(m_dbDir));
  if (m_filePath.size() > kMaxPathText || m_dbDir.size() > kMaxPathText || m_hedDir.size() > kMaxPathText) {
    log("path longer than " + std::to_string(kMaxPathText) + " characters");
    log("LOAD ERROR -1");
    m_constructorCode = -1;
    return;
  }

  try {
    if (m_filePath.empty()) {
      m_constructorCode = -1;  // replaced by the reference files' outcome below
    } else if (openExisting) {
      log("PlmPath= " + m_filePath);
      if (!m_file.open(m_filePath, ladrix::RecordFile::Mode::Read)) {
        log("LOAD ERROR -1");
        m_constructorCode = -1;
        return;
      }
      // The file's own values replace the arguments. They must be in place before SetHedDir, which
      // picks the header file by standard, structure type and unit letter.
      m_standard = m_file.get<int16_t>(2, 72);
      m_structureType = m_file.get<int16_t>(2, 74);
      m_dbUnits[0] = unitLetter(m_file.get<char>(2, 76));
      m_commentsFlag = m_file.get<char>(2, 77) != 0;
      m_trueTowerAzimuth = m_file.get<float>(9, 40);
      if (ReadCommentRecords(m_commentRows) < 0) throw ladrix::RecordFileError("comment-row list unreadable");
      markCommentRows();
    } else {
      if (!m_file.open(m_filePath, ladrix::RecordFile::Mode::Create) &&
          !m_file.open(m_filePath, ladrix::RecordFile::Mode::Create)) {
        log("LOAD ERROR -1");
        m_constructorCode = -1;
        return;
      }
      createFixedRecords();
      // writeBlocks does not shorten the file: when a longer one is created over, its old tail
      // stays on disk until a flush cuts it.
      m_file.writeBlocks();  // a new file holds its fixed records once the object is built
    }

    log("SetTxDBDir");
    // The first reference file that fails ends the sequence, and the code tells which: -2 for the
    // TxLine database, -3 for the Guyinfo database, -4 for the header file.
    m_constructorCode = SetTxDBDir(m_dbDir.c_str());
    if (m_constructorCode >= 0) {
      log("SetGuyDBDir");
      m_constructorCode = SetGuyDBDir(m_dbDir.c_str());
    }
    if (m_constructorCode >= 0) {
      log("SetHedDir Start");
      m_constructorCode = SetHedDir(m_hedDir.c_str());
      log("SetHedDir End");
    }
    // Opening the databases here only proved that they can be read; the header bytes stay in
    // memory.
    close_Db_files();
  } catch (const ladrix::RecordFileError& e) {
    log(e.what());
    log("LOAD ERROR -1");
    m_constructorCode = -1;
  }
}

// The block writes come first because they zero whole ranges: bytes 0 to 71 of record 2, then
// records 3 to 7. Values put there earlier would be lost. The load-case count at record 2, byte 12
// thus starts at 0.
void CLadrix::createFixedRecords() {
  log("Initialize");
  char control[72] = {};
  // Allocation starts at 50, which keeps the lower numbers for records at fixed places.
  const int32_t firstFree = 50;
  const float importance = 1.0f;
  std::memcpy(control, &firstFree, 4);
  std::memcpy(control + 58, &importance, 4);
  m_file.write(2, 0, control, sizeof control);
  const char zeros[5 * ladrix::kRecordSize] = {};
  m_file.write(3, 0, zeros, sizeof zeros);

  log("WriteNewOption");
  m_file.put<int16_t>(9, 19, 1);
  log("WriteStdTtUnits");
  m_file.put<int16_t>(2, 72, m_standard);
  m_file.put<int16_t>(2, 74, m_structureType);
  m_file.put<char>(2, 76, m_fileUnits[0]);
  log("WriteCommentsFlag");
  m_file.put<char>(2, 77, m_commentsFlag ? 1 : 0);
  log("WriteKaKd");
  if (WriteKaKd(0.85f, 0.85f, 0.6f, 0) < 0) throw ladrix::RecordFileError("factor record not written");
  log("WriteSuppressPatLoadFlag");
  m_file.put<int16_t>(2, 52, 0);
  log("InitCommentRecData");
  if (InitCommentRecData() < 0) throw ladrix::RecordFileError("comment-row list not initialised");
}

// A destructor can't return the code, so a failure is only logged here; a caller that needs it
// calls Close first. After that the file is no longer open and this call gives 0.
CLadrix::~CLadrix() {
  if (Close() != 0) log("closing - the file was not closed whole");
}

int32_t CLadrix::Close() {
  int32_t code = 0;
  if (m_file.isOpen()) {
    try {
      if (m_file.writable()) {
        // Sorting comes before hiding, since hiding lowers the load-case count and the last case
        // would then be left unsorted.
        if (m_sortOnClose) sortOnClose();
        if (m_projectType == 0 && !m_openExisting && m_commentsFlag) {
          log("WriteHideStaticLC");
          hideStaticLoadCase();
        }
      }
      m_file.close();
    } catch (const ladrix::RecordFileError& e) {
      log(std::string("closing - ") + e.what());
      code = -1;
      // If an earlier step threw, the file is still open and this writes out what it holds. If
      // close itself threw, it has already released everything, and the second call changes
      // nothing.
      try {
        m_file.close();
      } catch (const ladrix::RecordFileError&) {
      }
    }
  }
  close_Db_files();
  return code;
}

// The result of Sort_Table is dropped on purpose of the loop: an empty slot (0, 0) merely gives -2
// and the next slot follows.
void CLadrix::sortOnClose() {
  auto sortSlot = [this](int32_t record, const CloseSort& s) {
    const int32_t first = m_file.get<int32_t>(record, s.offset);
    const int32_t last = m_file.get<int32_t>(record, s.offset + 4);
    Sort_Table(first, last, s.key1, s.key2, record, s.offset);
  };
  if (m_structureType == 3)
    for (const auto& s : kPoleCloseSort) sortSlot(s.record, s);
  else
    for (const auto& s : kLatticeCloseSort) sortSlot(s.record, s);
  for (const auto& s : kCommonCloseSort) sortSlot(s.record, s);

  const int32_t count = m_file.get<int32_t>(2, 12);
  for (int32_t lc = 1; lc <= count; ++lc) {
    const int32_t block = Get_LoadCondition_Ptr(lc);
    if (block <= 0) continue;
    // These records are relative: for a block at record 120, {2, 24, 8, 0} sorts the slot at
    // record 122, byte 24.
    for (const auto& s : kLoadCaseCloseSort) sortSlot(block + s.record, s);
  }
}

// Only the last load case is looked at, and only the count changes: with 4 cases the count becomes
// 3, while the block's records stay in the file.
void CLadrix::hideStaticLoadCase() {
  const int32_t count = m_file.get<int32_t>(2, 12);
  if (count < 1) return;
  const int32_t block = Get_LoadCondition_Ptr(count);
  if (block <= 0) return;
  // The extra zero byte ends the text even when the title fills the whole record.
  char title[ladrix::kRecordSize + 1] = {};
  m_file.read(block, 0, title, ladrix::kRecordSize);
  // The title's characters up to its NUL, exactly.
  if (std::string(title) == "&STATIC&") m_file.put<int32_t>(2, 12, count - 1);
}

int32_t CLadrix::ReadStdTT(int16_t& standard, int16_t& structureType) const {
  standard = m_standard;
  structureType = m_structureType;
  return 0;
}

// Reports the latest error and leaves the list as it is, so a repeated call gives the same answer;
// with no errors the text is empty and the code 0.
void CLadrix::GetLastError(char& text, int32_t& code) const {
  if (m_errors.empty()) {
    text = '\0';
    code = 0;
    return;
  }
  const auto& [message, lastCode] = m_errors.back();
  std::memcpy(&text, message.c_str(), message.size() + 1);
  code = lastCode;
}
