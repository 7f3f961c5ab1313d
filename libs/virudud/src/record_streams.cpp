/*
 * Packs byte strings into chains of 80-byte records and unpacks them again. appendStream grows the
 * image by whole records and returns the number of the first, from which readStream later walks
 * the chain. Both rely on a 4-byte length in front and on back links naming the previous record.
 * Reading checks links and length and reports a mismatch as kDamagedFile.
 */
#include "record_streams.h"

#include <algorithm>
#include <cstring>

#include "virudud/virudud.h"

namespace virudud {

using ladrix::kBackLinkOffset;
using ladrix::kForwardLinkOffset;
using ladrix::kPayloadOffset;
using ladrix::kPayloadSize;
using ladrix::kRecordSize;

int32_t appendStream(std::string& image, const std::string& bytes) {
  std::string stream(sizeof(int32_t), '\0');
  const auto length = static_cast<int32_t>(bytes.size());
  std::memcpy(stream.data(), &length, sizeof length);
  stream += bytes;

  // Record numbers start at 1, so an image of 160 bytes gives 3. The header record must already be
  // there, as readStream refuses a chain starting below 2.
  const auto first = static_cast<int32_t>(image.size() / kRecordSize) + 1;
  // Rounds up: 68 bytes and their length fill one 72-byte payload, 69 take two, and an empty
  // string still takes one.
  const auto count = static_cast<int32_t>((stream.size() + kPayloadSize - 1) / kPayloadSize);
  image.resize(image.size() + static_cast<size_t>(count) * kRecordSize, '\0');
  for (int32_t i = 0; i < count; ++i) {
    char* record = image.data() + static_cast<size_t>(first + i - 1) * kRecordSize;
    const int32_t back = i == 0 ? 0 : first + i - 1;
    const int32_t forward = i + 1 == count ? 0 : first + i + 1;
    std::memcpy(record + kBackLinkOffset, &back, sizeof back);
    std::memcpy(record + kForwardLinkOffset, &forward, sizeof forward);
    const size_t from = static_cast<size_t>(i) * kPayloadSize;
    std::memcpy(record + kPayloadOffset, stream.data() + from, std::min<size_t>(kPayloadSize, stream.size() - from));
  }
  return first;
}

std::string readStream(const ladrix::RecordFile& file, int32_t first, std::vector<bool>& used) {
  if (first < 2) throw FileError{kDamagedFile};
  std::string stream;
  int32_t previous = 0;
  try {
    file.walkChain(first, [&](int32_t n) {
      // The used test also refuses a chain that returns to one of its own records.
      if (n < 2 || static_cast<size_t>(n) >= used.size() || used[static_cast<size_t>(n)])
        throw FileError{kDamagedFile};
      used[static_cast<size_t>(n)] = true;
      if (file.get<int32_t>(n, kBackLinkOffset) != previous) throw FileError{kDamagedFile};
      previous = n;
      char payload[kPayloadSize];
      file.read(n, kPayloadOffset, payload, sizeof payload);
      stream.append(payload, sizeof payload);
    });
  } catch (const ladrix::RecordFileError&) {
    throw FileError{kDamagedFile};
  }
  int32_t length = 0;
  std::memcpy(&length, stream.data(), sizeof length);
  // A negative length would wrap in this unsigned sum, so length itself is tested first below.
  const size_t needed = sizeof length + static_cast<size_t>(length);
  // The chain has exactly the records its length needs.
  if (length < 0 || needed > stream.size() || stream.size() - needed >= static_cast<size_t>(kPayloadSize))
    throw FileError{kDamagedFile};
  return stream.substr(sizeof length, static_cast<size_t>(length));
}

}  // namespace virudud
