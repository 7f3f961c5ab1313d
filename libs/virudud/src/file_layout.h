#pragma once
// The places of the file layout described in virudud.h, shared by the reading and the writing side.

#include <cstdint>

namespace virudud::layout {

inline constexpr char kMagic[8] = {'V', 'I', 'R', 'U', 'D', 'U', 'D', '\0'};
inline constexpr int32_t kLayoutVersion = 1;

// Header record offsets.
inline constexpr int32_t kMagicAt = 0;
inline constexpr int32_t kLayoutVersionAt = 8;
inline constexpr int32_t kFileVersionAt = 12;
inline constexpr int32_t kStandardAt = 16;
inline constexpr int32_t kTowerValueAt = 18;
inline constexpr int32_t kUnitsAt = 20;
inline constexpr int32_t kProjectUnitsAt = 21;
inline constexpr int32_t kKeepsCommentsAt = 22;
inline constexpr int32_t kSortedAt = 23;
inline constexpr int32_t kLoadCasesAt = 24;
inline constexpr int32_t kDirectoryAt = 28;
inline constexpr int32_t kRecordCountAt = 32;

// Section kinds.
inline constexpr int32_t kProjectTitle = 1;
inline constexpr int32_t kMetaData = 2;
inline constexpr int32_t kFirstProjectTable = 16;
inline constexpr int32_t kLoadCaseTitle = 32;
inline constexpr int32_t kFirstCaseTable = 48;
inline constexpr int32_t kFirstResult = 256;
inline constexpr int32_t kResultKinds = 3;

inline constexpr int32_t kDirectoryEntrySize = 12;
inline constexpr int32_t kTitleLength = 80;

}  // namespace virudud::layout
