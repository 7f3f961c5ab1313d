// Comment records (one behind each row in a file that keeps comments) and the list of comment rows,
// a chain whose slot is in the factor record.

#include <algorithm>
#include <cstring>

#include "table_pattern.h"

namespace {
constexpr int32_t kListSlot = 12;   // first and last entry in the factor record
constexpr int32_t kListCount = 20;  // number of entries
}  // namespace

int32_t CLadrix::WriteComment(const char* text) {
  if (!m_commentsFlag) return 0;
  // A record's worth of the text, blank-padded: a longer text is not measured further.
  char record[ladrix::kRecordSize];
  const size_t length = text ? strnlen(text, sizeof record) : 0;
  std::memcpy(record, text ? text : "", length);
  std::memset(record + length, ' ', sizeof record - length);
  return WriteRawRecord(record, sizeof record) ? 0 : -1;
}

int32_t CLadrix::WriteRecordComment() {
  return guarded("WriteRecordComment", [&] {
    int32_t factor = 0;
    m_file.readBytes(factorPointerByte(), &factor, sizeof factor);
    if (factor == 0) return 0;
    m_file.checkedRecord(factor);
    m_file.put<int32_t>(factor, kListCount, m_file.get<int32_t>(factor, kListCount) + 1);
    const int32_t commentedRow = Get_NextAvilable_RecInPLM() - 2;
    if (!WriteRowPayload(reinterpret_cast<const char*>(&commentedRow), sizeof commentedRow)) return -1;
    return UpdatePointers(factor, kListSlot, false, 0, 0, 1);
  });
}

int32_t CLadrix::InitCommentRecData() {
  const int32_t code = guarded("InitCommentRecData", [&] {
    int32_t factor = 0;
    m_file.readBytes(factorPointerByte(), &factor, sizeof factor);
    const char zeros[12] = {};
    m_file.write(factor, kListSlot, zeros, sizeof zeros);
    return 0;
  });
  if (code < 0) log("InitCommentRecData Error = -1");
  return code;
}

int32_t CLadrix::ReadCommentRecords(std::vector<int32_t>& list) {
  list.clear();
  return guarded("ReadCommentRecords", [&] {
    int32_t factor = 0;
    m_file.readBytes(factorPointerByte(), &factor, sizeof factor);
    if (factor <= 0) return 0;
    m_file.checkedRecord(factor);
    const int32_t last = m_file.get<int32_t>(factor, kListSlot + 4);
    if (last == 0) return 0;
    m_file.walkChain(m_file.get<int32_t>(factor, kListSlot),
                     [&](int32_t entry) { list.push_back(m_file.get<int32_t>(entry, ladrix::kPayloadOffset)); });
    return 0;
  });
}

void CLadrix::markCommentRows() {
  std::sort(m_commentRows.begin(), m_commentRows.end());
  // Rows read lie inside the file: an entry past it is kept for the search only.
  m_commentRowMarks.assign(static_cast<size_t>(m_file.recordCount()) + 1, false);
  for (const int32_t rec : m_commentRows)
    if (rec >= 0 && static_cast<size_t>(rec) < m_commentRowMarks.size()) m_commentRowMarks[static_cast<size_t>(rec)] = true;
}

bool CLadrix::SearchComRecVec(int32_t rec) const {
  if (rec >= 0 && static_cast<size_t>(rec) < m_commentRowMarks.size()) return m_commentRowMarks[static_cast<size_t>(rec)];
  return std::binary_search(m_commentRows.begin(), m_commentRows.end(), rec);
}

int32_t CLadrix::ReadComment(int32_t rec, g_structures::Comment& comment) {
  std::strcpy(comment.isComment, SearchComRecVec(rec) ? "Y" : "N");
  std::memset(comment.text, ' ', sizeof comment.text);
  if (!m_commentsFlag) return 0;
  comment.text[ladrix::kRecordSize] = '\0';
  try {
    if (rec < 1 || rec + 1 > m_file.recordCount()) {
      // The comment lies past the end of the file: reopen it, as a stream left at its end needs.
      return m_file.reopen() ? -1 : -23;
    }
    m_file.read(rec + 1, 0, comment.text, ladrix::kRecordSize);
    return 0;
  } catch (const ladrix::RecordFileError& e) {
    log(std::string("ReadComment - ") + e.what());
    return -1;
  }
}
