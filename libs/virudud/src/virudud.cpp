// The object's life: opening a file to read (header, directory, titles and metadata at once), creating
// a new one through a temporary file, and putting that file in place at Close.

#include "virudud/virudud.h"

#include "ladrix/file_calls.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include "file_layout.h"
#include "record_streams.h"
#include "table_shapes.h"

using namespace virudud;
using ladrix::kRecordSize;
using ladrix::RecordFile;
using ladrix::RecordFileError;

namespace {

// Copies the bytes out because a field in a string need not be aligned for T. There is no range
// check: the caller must know that at + sizeof(T) lies within the string. Values are in the byte
// order of the machine.
template <class T> T fieldAt(const std::string& bytes, size_t at) {
  T v;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

// Counterpart of fieldAt with the same precondition; it overwrites and never makes the string
// longer.
template <class T> void putAt(std::string& bytes, size_t at, T v) { std::memcpy(bytes.data() + at, &v, sizeof v); }

void endText(char* field, size_t size) { field[size - 1] = '\0'; }

// A kind this version knows, with the load case it must carry; false for the result sections.
bool knownKind(int32_t kind, int32_t lc, int32_t loadCases) {
  // Sections of the whole project carry load case 0, the others a number from 1 to loadCases. Both
  // parts have to fit, or the last line throws.
  const bool projectWide = kind == layout::kProjectTitle || kind == layout::kMetaData ||
                           (kind >= layout::kFirstProjectTable && kind < layout::kFirstProjectTable + 4);
  const bool perCase = kind == layout::kLoadCaseTitle ||
                       (kind >= layout::kFirstCaseTable && kind < layout::kFirstCaseTable + 5);
  const bool result = kind >= layout::kFirstResult && kind < layout::kFirstResult + layout::kResultKinds;
  // Kinds above the known results are skipped and not refused, so a file with additional result
  // sections still opens. An unknown kind below that range falls through to the throw.
  if (kind >= layout::kFirstResult && !result) return false;
  if (result && lc >= 1 && lc <= loadCases) return true;
  if (projectWide && lc == 0) return true;
  if (perCase && lc >= 1 && lc <= loadCases) return true;
  // Reached by unknown lower kinds and by known ones with the wrong load case, such as a project
  // table with load case 1. open() turns the exception into its return code.
  throw FileError{kDamagedFile};
}

// Gives the form that ReadQuarvent takes apart: the record size, then the rows without gaps. Three
// rows of 112 bytes make 4 + 336 = 340 bytes. Every row must already have recordSize bytes.
std::string tableBytes(const std::vector<std::string>& rows, size_t recordSize) {
  std::string bytes(sizeof(int32_t), '\0');
  putAt(bytes, 0, static_cast<int32_t>(recordSize));
  for (const std::string& row : rows) bytes += row;
  return bytes;
}

}  // namespace

CVirudud::CVirudud(const char* file, const char* /*dataDir*/, const char* /*headerDir*/, char units,
                   bool openExisting, int16_t standard, int16_t towerValue, bool keepComments, char projectUnits,
                   bool sortOnClose)
    : m_path(file ? file : ""),
      m_reading(openExisting),
      m_keepComments(keepComments),
      m_sortOnClose(sortOnClose),
      m_units(units),
      m_projectUnits(projectUnits),
      m_standard(standard),
      m_towerValue(towerValue) {
  // Lack of memory becomes a code as well, so callers have a single place to look. When a file is
  // opened, its header replaces the units, standard, tower value and comment setting passed in;
  // sortOnClose stays as passed.
  try {
    m_constructorCode = m_reading ? open() : createTemp();
  } catch (const std::bad_alloc&) {
    m_constructorCode = kCannotOpen;
  }
}

// A writer that goes out of scope without Close still puts its file in place, but then nobody sees
// the code.
CVirudud::~CVirudud() {
  Close();
}

// Takes no data yet; it only makes sure at construction that the target's directory can be written
// to.
int32_t CVirudud::createTemp() {
  std::error_code ec;
  if (m_path.empty() || std::filesystem::is_directory(m_path, ec)) return kCannotOpen;
  // The temporary file lies beside the target, and so normally on the same file system, which the
  // rename in writeFile needs. mkstemp replaces the X characters in name itself.
  std::string name = m_path + ".XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return kCannotOpen;
  // The file that replaces the target keeps the target's permissions, else those of a new file.
  struct stat target {};
  ::fchmod(fd, ::stat(m_path.c_str(), &target) == 0 ? (target.st_mode & 07777) : 0644);
  ::close(fd);
  // Stored only on success, so Close has a file to remove whenever the constructor code is kOk.
  m_tempPath = name;
  return kOk;
}

int32_t CVirudud::open() {
  std::error_code ec;
  // Only regular files: a FIFO or device would block or never end.
  if (m_path.empty() || !std::filesystem::is_regular_file(m_path, ec)) return kCannotOpen;
  RecordFile file;
  if (!file.open(m_path, RecordFile::Mode::Read)) return kCannotOpen;
  file.endAtLastByte();
  try {
    const int64_t size = file.sizeInBytes();
    char magic[sizeof layout::kMagic] = {};
    // Too short for the magic means some other kind of file. With the right magic, any later
    // mismatch is reported as damage, so a file cut to 40 bytes is damaged and not foreign.
    if (size < static_cast<int64_t>(sizeof magic)) return kForeignFile;
    file.readBytes(layout::kMagicAt, magic, sizeof magic);
    if (std::memcmp(magic, layout::kMagic, sizeof magic) != 0) return kForeignFile;
    if (size < kRecordSize || size % kRecordSize != 0) return kDamagedFile;

    std::string header(kRecordSize, '\0');
    file.readBytes(0, header.data(), header.size());
    const auto version = fieldAt<int32_t>(header, layout::kLayoutVersionAt);
    // Tested before any other field is used, because a newer layout may have changed what follows.
    if (version > layout::kLayoutVersion) return kNewerLayout;
    const int32_t records = file.recordCount();
    // The header repeats the number of records, so a file that lost whole records at its end is
    // noticed although its size is still a multiple of kRecordSize.
    if (version < 1 || fieldAt<int32_t>(header, layout::kRecordCountAt) != records) return kDamagedFile;
    m_fileVersion = fieldAt<int32_t>(header, layout::kFileVersionAt);
    m_standard = fieldAt<int16_t>(header, layout::kStandardAt);
    m_towerValue = fieldAt<int16_t>(header, layout::kTowerValueAt);
    m_units = header[layout::kUnitsAt];
    m_projectUnits = header[layout::kProjectUnitsAt];
    m_keepComments = header[layout::kKeepsCommentsAt] == 'Y';
    const auto loadCases = fieldAt<int32_t>(header, layout::kLoadCasesAt);
    // Every load case has a title section of at least one record of its own.
    if (loadCases < 0 || loadCases >= records) return kDamagedFile;

    // One mark per record, with one extra element because records count from 1. The same vector
    // goes to each readStream call, so a record taken by one stream is known to the next.
    std::vector<bool> used(static_cast<size_t>(records) + 1, false);
    const std::string directory = readStream(file, fieldAt<int32_t>(header, layout::kDirectoryAt), used);
    if (directory.size() % layout::kDirectoryEntrySize != 0) return kDamagedFile;
    std::set<std::pair<int32_t, int32_t>> seen;
    // The test above has bounded loadCases by the number of records, so a damaged count cannot ask
    // for a huge allocation.
    m_loadCases.assign(static_cast<size_t>(loadCases), LoadCase{});
    std::vector<bool> titled(static_cast<size_t>(loadCases) + 1, false);
    for (size_t at = 0; at < directory.size(); at += layout::kDirectoryEntrySize) {
      // An entry is three 32-bit numbers: kind, load case and first record of the chain, in the
      // order in which writeFile appends them.
      const auto kind = fieldAt<int32_t>(directory, at);
      const auto lc = fieldAt<int32_t>(directory, at + 4);
      const auto first = fieldAt<int32_t>(directory, at + 8);
      if (!knownKind(kind, lc, loadCases)) continue;
      // A second section of the same kind and load case would silently replace a title or add to a
      // table, so it is refused.
      if (!seen.emplace(kind, lc).second) return kDamagedFile;
      std::string bytes = readStream(file, first, used);
      if (kind == layout::kProjectTitle || kind == layout::kLoadCaseTitle) {
        // Refused and not cut: the writer never stores more than kTitleLength characters.
        if (bytes.size() > static_cast<size_t>(layout::kTitleLength)) return kDamagedFile;
        if (kind == layout::kProjectTitle) {
          m_title = std::move(bytes);
        } else {
          m_loadCases[static_cast<size_t>(lc - 1)].title = std::move(bytes);
          titled[static_cast<size_t>(lc)] = true;
        }
      } else if (kind == layout::kMetaData) {
        if (bytes.size() != sizeof m_metaData) return kDamagedFile;
        std::memcpy(&m_metaData, bytes.data(), sizeof m_metaData);
      } else {
        // Tables and results are kept as bytes. Opening therefore succeeds even if the rows are
        // bad, and ReadQuarvent reports it.
        m_sections.push_back({kind, lc, std::move(bytes)});
      }
    }
    // Counts from element 1 because load case numbers start there. The test catches a count in the
    // header that is higher than the number of titles.
    if (std::count(titled.begin() + 1, titled.end(), true) != loadCases) return kDamagedFile;
  } catch (const FileError& e) {
    return e.code;
  } catch (const RecordFileError&) {
    return kDamagedFile;
  }
  auto& m = m_metaData;
  // The size of location is used for all seven fields, so they have to stay equally long. The NULs
  // are set because the bytes were copied from the file as they stood.
  for (char* field : {m.location, m.location_id, m.owner, m.fabricator, m.installer, m.client, m.country})
    endText(field, sizeof m.location);
  endText(m.date_built, sizeof m.date_built);
  endText(m.date_mod, sizeof m.date_mod);
  endText(m.comment, sizeof m.comment);
  return kOk;
}

// The work is done once. Later calls, including the one from the destructor, return the code of
// the first.
int32_t CVirudud::Close() {
  if (m_closed) return m_closeCode;
  // Set before the writing, so that a failed Close is not tried again by the destructor.
  m_closed = true;
  if (m_reading || m_constructorCode != kOk) return m_closeCode;
  try {
    // After a refused row nothing is written, and an existing target file stays as it was.
    m_closeCode = m_refused ? kRowRefused : writeFile();
  } catch (const std::bad_alloc&) {
    m_closeCode = kCannotWrite;
  }
  if (m_closeCode != kOk) std::remove(m_tempPath.c_str());
  return m_closeCode;
}

// Orders rows by the number in their first four bytes. The sort is stable, so rows with the same
// number keep the order they were written in, and a comment moves along because it is part of its
// row. The wind table is left out: it has at most one row, and that begins with a float.
void CVirudud::sortTables() {
  auto byKey = [](const std::string& a, const std::string& b) {
    return fieldAt<int32_t>(a, 0) < fieldAt<int32_t>(b, 0);
  };
  for (Rows& rows : m_project) std::stable_sort(rows.begin(), rows.end(), byKey);
  for (LoadCase& lc : m_loadCases)
    for (int t = 0; t < kWindTable; ++t) std::stable_sort(lc.tables[t].begin(), lc.tables[t].end(), byKey);
}

// Builds the whole file in memory. The first record is set aside for the header, which is filled
// last because the place of the directory and the record count are known only then.
int32_t CVirudud::writeFile() {
  if (m_sortOnClose) sortTables();
  std::string image(kRecordSize, '\0');
  std::string directory;
  // Appends one section and notes it in the directory. The chain has to be added first, since its
  // first record number goes into the entry.
  auto add = [&](int32_t kind, int32_t lc, const std::string& bytes) {
    const int32_t first = appendStream(image, bytes);
    for (int32_t v : {kind, lc, first}) directory.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  // Title and metadata are written even when empty, whereas a table without rows gets no section
  // and reads back with size 0.
  add(layout::kProjectTitle, 0, m_title);
  add(layout::kMetaData, 0, std::string(reinterpret_cast<const char*>(&m_metaData), sizeof m_metaData));
  for (int t = 0; t < kProjectTables; ++t)
    if (!m_project[t].empty()) add(layout::kFirstProjectTable + t, 0, tableBytes(m_project[t], kProjectShapes[t].size));
  for (size_t i = 0; i < m_loadCases.size(); ++i) {
    const auto lc = static_cast<int32_t>(i + 1);
    // Written for each load case, even with an empty title, because open() requires one title
    // section per case.
    add(layout::kLoadCaseTitle, lc, m_loadCases[i].title);
    for (int t = 0; t < kCaseTables; ++t)
      if (!m_loadCases[i].tables[t].empty())
        add(layout::kFirstCaseTable + t, lc, tableBytes(m_loadCases[i].tables[t], kCaseShapes[t].size));
    for (int t = 0; t < kResultTables; ++t)
      if (!m_loadCases[i].results[t].empty())
        add(layout::kFirstResult + t, lc, tableBytes(m_loadCases[i].results[t], kResultSizes[t]));
  }
  // Comes after the last section, when the list of entries is complete.
  const int32_t directoryFirst = appendStream(image, directory);

  std::memcpy(image.data() + layout::kMagicAt, layout::kMagic, sizeof layout::kMagic);
  putAt(image, layout::kLayoutVersionAt, layout::kLayoutVersion);
  putAt(image, layout::kFileVersionAt, m_fileVersion);
  putAt(image, layout::kStandardAt, m_standard);
  putAt(image, layout::kTowerValueAt, m_towerValue);
  image[layout::kUnitsAt] = m_units;
  image[layout::kProjectUnitsAt] = m_projectUnits;
  image[layout::kKeepsCommentsAt] = m_keepComments ? 'Y' : 'N';
  image[layout::kSortedAt] = m_sortOnClose ? 'Y' : 'N';
  putAt(image, layout::kLoadCasesAt, static_cast<int32_t>(m_loadCases.size()));
  putAt(image, layout::kDirectoryAt, directoryFirst);
  // The image is a whole number of records here; open() compares this value with the real file.
  putAt(image, layout::kRecordCountAt, static_cast<int32_t>(image.size() / kRecordSize));

  RecordFile file;
  if (!file.open(m_tempPath, RecordFile::Mode::Create)) return kCannotWrite;
  try {
    file.writeBytes(0, image.data(), image.size());
    // Closing is inside the try block so that an error raised there also ends in kCannotWrite.
    file.close();
  } catch (const RecordFileError&) {
    return kCannotWrite;
  }
  // On disk before it takes the target's name, so that the name never holds a short file.
  namespace calls = ladrix::file_calls;
  // The rename is not attempted when the sync fails. The old file then stays under its name, and
  // Close removes the temporary one.
  if (calls::SyncPath(m_tempPath.c_str()) != 0 || calls::Rename(m_tempPath.c_str(), m_path.c_str()) != 0)
    return kCannotWrite;
  return kOk;
}

// --- header values ---

int32_t CVirudud::ReadUnits(virudud::g_structures::Units& units) const {
  // The value is set even if the constructor failed; it is then the one passed in, unless open()
  // had already read the header. The return code tells whether it can be used. The other header
  // readers work the same way.
  units.letter = m_units;
  units.nul = '\0';
  return m_constructorCode;
}

int32_t CVirudud::ReadStandard(int16_t& standard) const {
  standard = m_standard;
  return m_constructorCode;
}

int32_t CVirudud::ReadFileVersion(int32_t& version) const {
  version = m_fileVersion;
  return m_constructorCode;
}

int32_t CVirudud::ReadProjectTitle(virudud::g_structures::Comment& title) const {
  std::memset(&title, 0, sizeof title);
  // One byte less than the field is copied at most, so the zeroed last byte ends the text.
  std::memcpy(title.text, m_title.data(), std::min(m_title.size(), sizeof title.text - 1));
  title.isComment[0] = 'N';
  return m_constructorCode;
}

int32_t CVirudud::ReadMetaData(virudud::g_structures::MetaData& metaData) const {
  metaData = m_metaData;
  return m_constructorCode;
}
