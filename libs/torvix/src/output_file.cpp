#include "torvix/output_file.h"

namespace torvix {

void OutputFile::guard() const {
  if (failed_) throw ladrix::RecordFileError("output file failed before");
}

void OutputFile::read(int64_t position, void* out, size_t n) const {
  guard();
  file_.readBytes(position, out, n);
}

int32_t OutputFile::checkedRecord(int64_t n) const {
  guard();
  if (n < 1 || n > file_.recordCount()) throw ladrix::RecordFileError("record outside the output file");
  return static_cast<int32_t>(n);
}

Record OutputFile::record(int64_t n) const {
  Record r;
  read((checkedRecord(n) - int64_t{1}) * ladrix::kRecordSize, r.data(), r.size());
  return r;
}

}  // namespace torvix
