#include "ladrix/output_file.h"

namespace ladrix {

bool OutputFile::open(const std::string& path) {
  failed_ = !file_.open(path, RecordFile::Mode::Read);
  file_.endAtLastByte();  // the analysis programs write whole records: a record cut short is damage
  return !failed_;
}

void OutputFile::fail(const char* why) const {
  failed_ = true;
  throw RecordFileError(why);
}

void OutputFile::guard() const {
  if (failed_) throw RecordFileError("output file failed before");
}

int32_t OutputFile::recordCount() const {
  return checked([&] { return file_.recordCount(); });
}

int64_t OutputFile::at(int64_t record, int32_t offset) const {
  guard();
  if (record < 1 || offset < 0) fail("record position before the start of the file");
  return (record - 1) * kRecordSize + offset;
}

int32_t OutputFile::checkedRecord(int64_t n) const {
  if (n < 1 || n > recordCount()) fail("record outside the output file");
  return static_cast<int32_t>(n);
}

void OutputFile::read(int64_t position, void* out, size_t n) const {
  checked([&] { file_.readBytes(position, out, n); });
}

Record OutputFile::record(int64_t n) const {
  Record r;
  read(at(checkedRecord(n)), r.data(), r.size());
  return r;
}

int32_t OutputFile::headerPointer(int64_t position, int32_t missing) const {
  try {
    const int32_t v = get<int32_t>(position);
    return v > 0 ? v : missing;
  } catch (const RecordFileError&) {
    return missing;
  }
}

int32_t OutputFile::loadCaseBlock(const LoadCaseDirectory& directory, int32_t lc) const {
  if (lc < 1) return 0;  // names no case, whatever state the file is in
  if (!loadCases_) loadCases_.emplace(directory);
  return checked([&] { return loadCases_->block(file_, lc); });
}

}  // namespace ladrix
