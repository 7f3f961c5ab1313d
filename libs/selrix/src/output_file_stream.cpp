#include "output_file_stream.h"

namespace selrix {

namespace {

constexpr int32_t kContinuationEntries = 19;
constexpr int32_t kContinuationLink = 76;

}  // namespace

bool OutputFileStream::open(const std::string& path) {
  failed_ = !file_.open(path, ladrix::RecordFile::Mode::Read);
  return !failed_;
}

void OutputFileStream::fail(const char* why) {
  failed_ = true;
  throw RecordFileError(why);
}

int64_t OutputFileStream::at(int64_t record, int32_t offset) {
  if (failed_) fail("output file stream failed earlier");
  if (record < 1 || offset < 0) fail("record position before the start of the file");
  return (record - 1) * ladrix::kRecordSize + offset;
}

void OutputFileStream::read(int64_t position, void* out, size_t n) {
  if (failed_) fail("output file stream failed earlier");
  try {
    file_.readBytes(position, out, n);
  } catch (const RecordFileError& e) {
    fail(e.what());
  }
}

int32_t OutputFileStream::recordCount() {
  if (failed_) fail("output file stream failed earlier");
  try {
    return file_.recordCount();
  } catch (const RecordFileError& e) {
    fail(e.what());
  }
}

int32_t loadCaseBlock(OutputFileStream& file, const LoadCaseDirectory& directory, int32_t lc) {
  if (lc < 1) return 0;
  if (lc <= directory.baseEntries) return file.get<int32_t>(directory.firstEntryByte + 4 * int64_t{lc - 1});
  int32_t continuation = file.get<int32_t>(directory.continuationByte);
  int32_t low = directory.baseEntries + 1;  // first load case of the current continuation record
  const int32_t limit = file.recordCount();
  for (int32_t steps = 0; continuation > 0; ++steps) {
    if (steps >= limit) file.fail("load-case directory does not end");
    if (lc < low + kContinuationEntries) return file.get<int32_t>(file.at(continuation, 4 * (lc - low)));
    continuation = file.get<int32_t>(file.at(continuation, kContinuationLink));
    low += kContinuationEntries;
  }
  return 0;
}

}  // namespace selrix
