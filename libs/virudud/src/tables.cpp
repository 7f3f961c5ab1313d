// Load cases, table rows and their comments: the writers append to the in-memory tables, ReadQuarvent
// fills them from the sections of a file being read, and the Size/At calls answer from them.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "file_layout.h"
#include "table_shapes.h"
#include "virudud/virudud.h"

using namespace virudud;
using namespace virudud::g_structures;

namespace {

// Takes the record by value, so setting the flag leaves the caller's copy as it was. The row is
// the record's memory image, which tableBytes later writes to the file unchanged. A new row
// therefore starts with the flag 'N', and WriteRecordComment is what turns it into 'Y'. Without
// either letter ReadQuarvent would refuse the row.
template <class Rec> std::string packed(Rec rec) {
  rec.comment.isComment[0] = 'N';
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The data checks: an identifying number from 1 on and finite numbers.
bool checked(int32_t id, std::initializer_list<float> values) {
  // Identifying numbers count from 1, so 0 and negative numbers fail here.
  if (id < 1) return false;
  for (float v : values)
    if (!std::isfinite(v)) return false;
  // The result is only a verdict: appendRow decides whether a failed check stops the row.
  return true;
}

// Clears the whole field first, so no bytes of a longer earlier text stay behind the new one and
// get into the file. At most size - 1 characters are copied, which leaves the last byte as the
// NUL: an 81-byte field holds 80 characters. A null text gives an empty field.
void copyText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  if (text) std::strncpy(field, text, size - 1);
}

// The values go into r.values one after the other, so the list must not be longer than that array;
// the callers here pass six.
NodeRecord nodeRow(int32_t node, std::initializer_list<float> values) {
  NodeRecord r{};
  r.node = node;
  std::copy(values.begin(), values.end(), r.values);
  return r;
}

// Shared by the mast and anchor tables, which have the same record. The fourth value is a whole
// number with a field of its own, so it is not part of the values array.
NodeRestraintRecord restraintRow(int32_t node, float v1, float v2, float v3, int32_t v4) {
  NodeRestraintRecord r{};
  r.node = node;
  r.values[0] = v1;
  r.values[1] = v2;
  r.values[2] = v3;
  r.value4 = v4;
  return r;
}

// A title is kept as a plain string without a closing NUL. It is cut to kTitleLength because
// open() refuses a longer title section as damaged; without the cut a long title would give a file
// that cannot be read back. Null counts as an empty title.
std::string cutTitle(const char* text) {
  std::string title = text ? text : "";
  if (title.size() > static_cast<size_t>(layout::kTitleLength)) title.resize(layout::kTitleLength);
  return title;
}

}  // namespace

// The check that the writers run first. The constructor's code comes before the mode, so the
// caller of an object that failed to open sees the real cause and not kWrongMode. After Close the
// object takes no more rows, since the file has already been written or given up.
int32_t CVirudud::writeGate() const {
  if (m_constructorCode != kOk) return m_constructorCode;
  if (m_reading || m_closed) return kWrongMode;
  return kOk;
}

// --- header writers ---

int32_t CVirudud::WriteFileVersion(int32_t version) {
  if (const int32_t code = writeGate()) return code;
  m_fileVersion = version;
  return kOk;
}

// May be called again before Close; the last title is the one written.
int32_t CVirudud::WriteProjectTitle(const char* title) {
  if (const int32_t code = writeGate()) return code;
  m_title = cutTitle(title);
  return kOk;
}

// Replaces the whole set at once: an argument passed as null empties its field even if an earlier
// call had filled it. Texts too long for their field are cut without an error code.
int32_t CVirudud::WriteMetaData(const char* location, const char* locationId, const char* owner,
                                const char* fabricator, const char* installer, const char* client,
                                const char* country, const char* dateBuilt, const char* dateModified,
                                const char* comment) {
  if (const int32_t code = writeGate()) return code;
  auto& m = m_metaData;
  copyText(m.location, sizeof m.location, location);
  copyText(m.location_id, sizeof m.location_id, locationId);
  copyText(m.owner, sizeof m.owner, owner);
  copyText(m.fabricator, sizeof m.fabricator, fabricator);
  copyText(m.installer, sizeof m.installer, installer);
  copyText(m.client, sizeof m.client, client);
  copyText(m.country, sizeof m.country, country);
  copyText(m.date_built, sizeof m.date_built, dateBuilt);
  copyText(m.date_mod, sizeof m.date_mod, dateModified);
  copyText(m.comment, sizeof m.comment, comment);
  return kOk;
}

// --- whole file ---

int32_t CVirudud::ReadQuarvent() {
  // Unpacks the sections that open() has collected. They are left in m_sections, so a second call
  // starts over from the same bytes, after the tables have been emptied, and does not double the
  // rows.
  if (m_constructorCode != kOk) return m_constructorCode;
  if (!m_reading) return kWrongMode;
  for (Rows& rows : m_project) rows.clear();
  for (LoadCase& lc : m_loadCases)
    for (Rows& rows : lc.tables) rows.clear();
  // Stays false on each early return below, so after a damaged section the Size and At calls
  // answer kNotRead and do not show a half-filled table.
  m_tablesRead = false;
  for (const RawSection& s : m_sections) {
    // Result sections are left as raw bytes; the tables here do not hold them.
    if (s.kind >= layout::kFirstResult) continue;
    const bool perCase = s.kind >= layout::kFirstCaseTable;
    // The kind gives the table index by its distance from the first kind of its group: with case
    // tables starting at 48, kind 52 is index 4, the wind table. knownKind has already limited
    // kind and load case in open(), so neither this index nor s.lc - 1 can leave its array.
    const int t = s.kind - (perCase ? layout::kFirstCaseTable : layout::kFirstProjectTable);
    const TableShape shape = perCase ? kCaseShapes[t] : kProjectShapes[t];
    Rows& rows = perCase ? m_loadCases[static_cast<size_t>(s.lc - 1)].tables[t] : m_project[t];
    int32_t recordSize = 0;
    // A section starts with its record size, so even a table without rows needs these four bytes.
    if (s.bytes.size() < sizeof recordSize) return kDamagedFile;
    std::memcpy(&recordSize, s.bytes.data(), sizeof recordSize);
    const size_t body = s.bytes.size() - sizeof recordSize;
    // A negative record size turns into a huge unsigned number and fails the comparison as well.
    // The remainder test catches a row that was cut short: 50 bytes of body for 104-byte records
    // is damaged.
    if (static_cast<size_t>(recordSize) != shape.size || body % shape.size != 0) return kDamagedFile;
    // A wind section holds exactly one record, which is what WindLoadingAt relies on. An empty one
    // is refused too, since the writer leaves out the section when there is no record.
    if (t == kWindTable && perCase && body != shape.size) return kDamagedFile;
    // Starts behind the record size. With two rows of 112 bytes the section has 228 bytes, and at
    // takes the values 4 and 116.
    for (size_t at = sizeof recordSize; at < s.bytes.size(); at += shape.size) {
      std::string row = s.bytes.substr(at, shape.size);
      // The place of the comment differs from record to record, so it comes from the shape table;
      // this way one loop serves all record types.
      auto* comment = reinterpret_cast<Comment*>(row.data() + shape.commentOffset);
      if (comment->isComment[0] != 'Y' && comment->isComment[0] != 'N') return kDamagedFile;
      // The bytes come from a file and may lack a NUL. Closing both texts here lets callers treat
      // them as C strings.
      comment->text[sizeof comment->text - 1] = '\0';
      comment->isComment[1] = '\0';
      rows.push_back(std::move(row));
    }
  }
  m_tablesRead = true;
  return kOk;
}

// --- load cases ---

int32_t CVirudud::ReadNumberOfLoadingC(int32_t& n) const {
  // n is set even when the constructor failed; a path that could not be opened gives 0 together
  // with kCannotOpen.
  n = static_cast<int32_t>(m_loadCases.size());
  return m_constructorCode;
}

// Load cases count from 1, so 0 is refused and lc 1 is the first element. The title comes back in
// a Comment with the flag 'N', cut if needed so that a NUL remains at its end. On an error code,
// title is not touched.
int32_t CVirudud::ReadLoadingTitle(int32_t lc, Comment& title) const {
  if (m_constructorCode != kOk) return m_constructorCode;
  if (lc < 1 || static_cast<size_t>(lc) > m_loadCases.size()) return kNoSuchLoadCase;
  const std::string& text = m_loadCases[static_cast<size_t>(lc - 1)].title;
  std::memset(&title, 0, sizeof title);
  std::memcpy(title.text, text.data(), std::min(text.size(), sizeof title.text - 1));
  title.isComment[0] = 'N';
  return kOk;
}

// Opens the next load case. Its number is its place in the order of these calls: the first call
// makes load case 1, and from the second call on the rows of case 1 can no longer be added to.
int32_t CVirudud::WriteLoadingTitle(const char* title) {
  if (const int32_t code = writeGate()) return code;
  // Growing the vector can move the load cases in memory. m_lastTable may point at a table inside
  // one of them, which is a second reason for resetting it right after.
  m_loadCases.push_back(LoadCase{cutTitle(title), {}, {}});
  m_lastTable = nullptr;  // the rows before belong to the load case before
  return kOk;
}

// --- comments ---

int32_t CVirudud::WriteComment(const char* text) {
  // Puts the text on the row appended last, so it must follow that row's writer directly. A second
  // call replaces the first text.
  if (const int32_t code = writeGate()) return code;
  if (!m_lastTable) return kNoRowWritten;
  // With comments switched off the call still succeeds, so a caller need not know the setting. The
  // row check stands before this and reports a misplaced call in both settings.
  if (!m_keepComments) return kOk;
  auto* comment = reinterpret_cast<Comment*>(m_lastTable->back().data() + m_lastCommentOffset);
  copyText(comment->text, sizeof comment->text, text);
  return kOk;
}

// Sets the flag of the last row and leaves its text alone, so it may come before or after
// WriteComment. Unlike the text, the flag is stored even when comments are not kept.
int32_t CVirudud::WriteRecordComment() {
  if (const int32_t code = writeGate()) return code;
  if (!m_lastTable) return kNoRowWritten;
  reinterpret_cast<Comment*>(m_lastTable->back().data() + m_lastCommentOffset)->isComment[0] = 'Y';
  return kOk;
}

// --- the row engine ---

int32_t CVirudud::appendRow(Rows& table, std::string row, size_t commentOffset, bool valid) {
  // m_accept lets a row through whatever its check said. Otherwise one refused row is enough for
  // Close to return kRowRefused and drop the temporary file, even if later rows are good.
  if (!valid && !m_accept) {
    m_refused = true;  // the file being written is not put in place
    return kRowRefused;
  }
  // The table is remembered and not the row, because a growing vector moves its rows; the comment
  // writers find the row again with back().
  table.push_back(std::move(row));
  m_lastTable = &table;
  m_lastCommentOffset = commentOffset;
  return kOk;
}

// table is the index from VIRUDUD_TABLES, the same one that the shapes and the section kinds are
// counted by. A wrong index would store records of one size under the shape of another.
int32_t CVirudud::appendProjectRow(int table, std::string row, size_t commentOffset, bool valid) {
  if (const int32_t code = writeGate()) return code;
  return appendRow(m_project[table], std::move(row), commentOffset, valid);
}

// Rows go only to the load case opened last. After two calls of WriteLoadingTitle lc must be 2; 1
// and 3 both give kOtherLoadCase.
int32_t CVirudud::appendCaseRow(int32_t lc, int table, std::string row, size_t commentOffset, bool valid) {
  if (const int32_t code = writeGate()) return code;
  // Must come before the comparison: with no load case open, lc 0 would equal the size, and back()
  // on the empty vector would be undefined.
  if (m_loadCases.empty()) return kNoLoadCaseOpen;
  if (lc != static_cast<int32_t>(m_loadCases.size())) return kOtherLoadCase;
  Rows& rows = m_loadCases.back().tables[table];
  // A second wind record would make a section that ReadQuarvent refuses, so it is stopped here.
  if (table == kWindTable && !rows.empty()) return kWindWritten;
  return appendRow(rows, std::move(row), commentOffset, valid);
}

// Returns null for a number outside 1 to the count; rowCount turns that into kNoSuchLoadCase, so
// callers pass the result on unchecked.
const CVirudud::Rows* CVirudud::caseTable(int32_t lc, int table) const {
  if (lc < 1 || static_cast<size_t>(lc) > m_loadCases.size()) return nullptr;
  return &m_loadCases[static_cast<size_t>(lc - 1)].tables[table];
}

// Answers with the count or an error code, and callers tell them apart by the sign. While reading,
// kNotRead comes before the null test, so a wrong load case number is reported only once the
// tables are there. In a file being written it counts the rows so far.
int32_t CVirudud::rowCount(const Rows* table) const {
  if (m_constructorCode != kOk) return m_constructorCode;
  if (m_reading && !m_tablesRead) return kNotRead;
  if (!table) return kNoSuchLoadCase;
  return static_cast<int32_t>(table->size());
}

// Rows count from 0, unlike load cases. size must be the length of a stored row: the writers store
// sizeof the record, and ReadQuarvent accepts only that size, so the copy stays inside the string.
int32_t CVirudud::copyRow(const Rows* table, int32_t row, void* out, size_t size) const {
  const int32_t n = rowCount(table);
  if (n < 0) return n;
  if (row < 0 || row >= n) return kNoSuchRow;
  std::memcpy(out, (*table)[static_cast<size_t>(row)].data(), size);
  return kOk;
}

// The Size and At pairs are generated from the same list as the shapes, so an index cannot differ
// between them. A project table is a member of the object and has an address at any time, so it
// needs no null case.
#define VIRUDUD_DEFINE_PROJECT(name, Rec, index)                                                  \
  int32_t CVirudud::name##Size() const { return rowCount(&m_project[index]); }                    \
  int32_t CVirudud::name##At(int32_t row, Rec& rec) const {                                       \
    return copyRow(&m_project[index], row, &rec, sizeof rec);                                     \
  }
// The per-case pair goes through caseTable, which may give null for a bad lc.
#define VIRUDUD_DEFINE_CASE(name, Rec, index)                                                     \
  int32_t CVirudud::name##Size(int32_t lc) const { return rowCount(caseTable(lc, index)); }       \
  int32_t CVirudud::name##At(int32_t lc, int32_t row, Rec& rec) const {                           \
    return copyRow(caseTable(lc, index), row, &rec, sizeof rec);                                  \
  }
// The list applies the first macro to the project tables and the second to the load-case tables.
VIRUDUD_TABLES(VIRUDUD_DEFINE_PROJECT, VIRUDUD_DEFINE_CASE)
#undef VIRUDUD_DEFINE_PROJECT
#undef VIRUDUD_DEFINE_CASE

int32_t CVirudud::WindLoadingAt(int32_t lc, WindLoading& rec) const {
  // Takes no row number because a load case has at most one wind record. An empty table is
  // reported as kNoWindRecord, where copyRow alone would say kNoSuchRow.
  const Rows* table = caseTable(lc, kWindTable);
  const int32_t n = rowCount(table);
  if (n < 0) return n;
  if (n == 0) return kNoWindRecord;
  return copyRow(table, 0, &rec, sizeof rec);
}

// --- the writers ---

int32_t CVirudud::WriteNetworkNodes(int32_t node, float v1, float v2, float v3, float v4, float v5, float v6) {
  // The row and its check are both built before the gate is asked; on a closed object they are
  // simply dropped.
  return appendProjectRow(0, packed(nodeRow(node, {v1, v2, v3, v4, v5, v6})), offsetof(NodeRecord, comment),
                          checked(node, {v1, v2, v3, v4, v5, v6}));
}

// v4 is stored without a check, since as an integer it cannot be infinite or NaN.
int32_t CVirudud::WriteNodesRestrainMast(int32_t node, float v1, float v2, float v3, int32_t v4) {
  return appendProjectRow(1, packed(restraintRow(node, v1, v2, v3, v4)), offsetof(NodeRestraintRecord, comment),
                          checked(node, {v1, v2, v3}));
}

int32_t CVirudud::WriteNodesRestrainAnchor(int32_t node, float v1, float v2, float v3, int32_t v4) {
  return appendProjectRow(2, packed(restraintRow(node, v1, v2, v3, v4)), offsetof(NodeRestraintRecord, comment),
                          checked(node, {v1, v2, v3}));
}

int32_t CVirudud::WriteCableElements(int32_t v1, int32_t v2, int32_t v3, float v5, float v6, float v7,
                                     const char* v4) {
  CableElementRecord r{};
  r.value1to3[0] = v1;
  r.value1to3[1] = v2;
  r.value1to3[2] = v3;
  r.value5to7[0] = v5;
  r.value5to7[1] = v6;
  r.value5to7[2] = v7;
  // A fixed field of 7 characters: longer texts are cut, shorter ones end in NULs.
  if (v4) std::memcpy(r.value4, v4, std::min(std::strlen(v4), sizeof r.value4));
  // Only v1 is held to the rule for identifying numbers; v2 and v3 are stored as given.
  return appendProjectRow(3, packed(r), offsetof(CableElementRecord, comment), checked(v1, {v5, v6, v7}));
}

int32_t CVirudud::WriteWindLoading(float v1, float v2, float v3, float v4, float v5, int32_t v6, int32_t v7,
                                   float v8, float v9, float v10, float v11, float v12, float v13, float v14,
                                   float v15, int32_t v16, int32_t v17) {
  WindLoading r{};
  r.value1 = v1, r.value2 = v2, r.value3 = v3, r.value4 = v4, r.value5 = v5;
  r.value6 = v6, r.value7 = v7;
  r.value8 = v8, r.value9 = v9, r.value10 = v10, r.value11 = v11, r.value12 = v12;
  r.value13 = v13, r.value14 = v14, r.value15 = v15;
  r.value16 = v16, r.value17 = v17;
  // A wind record has no number of its own, so 1 stands in to pass the first test and only the
  // floats decide. The integers v6, v7, v16 and v17 are left out.
  const bool valid = checked(1, {v1, v2, v3, v4, v5, v8, v9, v10, v11, v12, v13, v14, v15});
  // The caller gives no load case: the count is the number of the case opened last, so
  // kOtherLoadCase cannot occur here.
  return appendCaseRow(static_cast<int32_t>(m_loadCases.size()), kWindTable, packed(r),
                       offsetof(WindLoading, comment), valid);
}

int32_t CVirudud::WriteExtNodalLoads(int32_t lc, int32_t node, float v1, float v2, float v3) {
  NodalLoadRecord r{};
  r.node = node;
  r.values[0] = v1;
  r.values[1] = v2;
  r.values[2] = v3;
  return appendCaseRow(lc, 0, packed(r), offsetof(NodalLoadRecord, comment), checked(node, {v1, v2, v3}));
}

int32_t CVirudud::WriteExtElementLoads(int32_t lc, int32_t element, float v1, float v2, float v3, float v4,
                                       float v5, float v6, int32_t kind) {
  ElementLoadRecord r{};
  r.element = element;
  const float values[] = {v1, v2, v3, v4, v5, v6};
  std::copy(std::begin(values), std::end(values), r.values);
  r.kind = kind;
  // Besides the usual checks kind must be 0 or 1; a 2 makes the row invalid like a NaN would.
  const bool valid = checked(element, {v1, v2, v3, v4, v5, v6}) && (kind == 0 || kind == 1);
  return appendCaseRow(lc, 1, packed(r), offsetof(ElementLoadRecord, comment), valid);
}

int32_t CVirudud::WriteSupportDisplacentMast(int32_t lc, int32_t node, float v1, float v2, float v3, float v4,
                                             float v5, float v6) {
  // Uses the same record as the network nodes, but in a load-case table, so the same node may have
  // a row in each load case.
  return appendCaseRow(lc, 2, packed(nodeRow(node, {v1, v2, v3, v4, v5, v6})), offsetof(NodeRecord, comment),
                       checked(node, {v1, v2, v3, v4, v5, v6}));
}

int32_t CVirudud::WriteSupportDisplacentAnchor(int32_t lc, int32_t node, float v1, float v2, float v3, float v4,
                                               float v5, float v6) {
  return appendCaseRow(lc, 3, packed(nodeRow(node, {v1, v2, v3, v4, v5, v6})), offsetof(NodeRecord, comment),
                       checked(node, {v1, v2, v3, v4, v5, v6}));
}
