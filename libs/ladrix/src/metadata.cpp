// The metadata block: seven text records, a record of dates and comment pointers, the comment records.

#include <algorithm>
#include <cstring>

#include "table_pattern.h"

namespace {
constexpr int64_t kMetaDataPointerByte = 88;
constexpr size_t kMaxMetaComment = 1999;
}  // namespace

int32_t CLadrix::WriteMetaData(const char* location, const char* locationId, const char* owner,
                               const char* fabricator, const char* installer, const char* client,
                               const char* country, const char* dateBuilt, const char* dateModified,
                               const char* comment) {
  if (refusedByConstruction("WriteMetaData")) return -100;
  return guarded("WriteMetaData", [&] {
    const int32_t first = Get_NextAvilable_RecInPLM();
    m_file.writeBytes(kMetaDataPointerByte, &first, sizeof first);
    for (const char* text : {location, locationId, owner, fabricator, installer, client, country}) {
      char record[ladrix::kRecordSize] = {};
      if (text) std::memcpy(record, text, strnlen(text, ladrix::kRecordSize - 1));
      if (!WriteRawRecord(record, sizeof record)) return -1;
    }
    char dates[22] = {};
    if (dateBuilt) std::memcpy(dates, dateBuilt, strnlen(dateBuilt, 11));
    if (dateModified) std::memcpy(dates + 11, dateModified, strnlen(dateModified, 11));
    const int32_t dateRecord = first + 7;
    m_file.write(dateRecord, 0, dates, sizeof dates);

    const size_t length = comment ? std::strlen(comment) : 0;
    const auto records = static_cast<int32_t>((length + ladrix::kRecordSize - 1) / ladrix::kRecordSize);
    if (length > 0) {
      const int32_t pointers[2] = {dateRecord + 1, dateRecord + records};
      m_file.write(dateRecord, 22, pointers, sizeof pointers);
      std::string text(static_cast<size_t>(records) * ladrix::kRecordSize, ' ');
      std::memcpy(text.data(), comment, length);
      m_file.write(dateRecord + 1, 0, text.data(), text.size());
    }
    Set_NextAvilable_RecInPLM(dateRecord + 1 + records);
    return 0;
  });
}

int32_t CLadrix::ReadMetaData(g_structures::MetaData& metaData) {
  std::memset(&metaData, ' ', sizeof metaData);
  return guarded("ReadMetaData", [&] {
    int32_t first = 0;
    m_file.readBytes(kMetaDataPointerByte, &first, sizeof first);
    if (first <= 0) return 0;
    char* texts[] = {metaData.location,  metaData.location_id, metaData.owner,  metaData.fabricator,
                     metaData.installer, metaData.client,      metaData.country};
    for (int32_t k = 0; k < 7; ++k) {
      m_file.read(m_file.checkedRecord(first + k), 0, texts[k], ladrix::kRecordSize);
      texts[k][ladrix::kRecordSize] = '\0';
    }
    const int32_t dateRecord = m_file.checkedRecord(first + 7);
    m_file.read(dateRecord, 0, metaData.date_built, 11);
    metaData.date_built[11] = '\0';
    m_file.read(dateRecord, 11, metaData.date_mod, 11);
    metaData.date_mod[11] = '\0';
    log(std::string("MD_struct.location= ") + metaData.location);
    log(std::string("MD_struct.owner= ") + metaData.owner);
    log(std::string("MD_struct.date_built= ") + metaData.date_built);

    const int32_t commentFirst = m_file.get<int32_t>(dateRecord, 22);
    const int32_t commentLast = m_file.get<int32_t>(dateRecord, 26);
    if (commentFirst != 0 && commentLast != 0 && commentLast >= commentFirst) {
      m_file.checkedRecord(commentFirst);
      const int64_t bytes = (static_cast<int64_t>(commentLast) - commentFirst + 1) * ladrix::kRecordSize;
      const auto n = static_cast<size_t>(std::min<int64_t>(bytes, kMaxMetaComment));
      m_file.read(commentFirst, 0, metaData.comment, n);
    }
    return 0;
  });
}
