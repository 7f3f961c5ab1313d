// The record file under every table of the loading file: the load-case directory of both layouts and
// the chains named by the directory records' slots, walked both ways.

#include "fuzz_input.h"
#include "ladrix/load_case_directory.h"
#include "ladrix/record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::folder().write("records.bin", fuzz::bytesOf(data, size));
  ladrix::RecordFile file;
  if (!file.open(path, ladrix::RecordFile::Mode::Read)) return 0;
  for (const ladrix::LoadCaseDirectory& layout :
       {ladrix::LoadCaseDirectory{160, 39, 316}, ladrix::LoadCaseDirectory{160, 26, 264}}) {
    ladrix::LoadCaseIndex index(layout);
    try {
      for (int32_t lc = 1; lc <= 400; ++lc) index.block(file, lc);
      index.lastContinuation(file);
    } catch (const ladrix::RecordFileError&) {
    }
  }
  for (int32_t record = 5; record <= 17; ++record)
    for (int32_t offset = 0; offset < ladrix::kRecordSize; offset += 8)
      for (const int32_t link : {ladrix::kForwardLinkOffset, ladrix::kBackLinkOffset}) {
        try {
          file.walkChain(file.get<int32_t>(record, offset + (link == ladrix::kBackLinkOffset ? 4 : 0)),
                         [&](int32_t n) { file.get<int32_t>(n, ladrix::kPayloadOffset); }, link);
        } catch (const ladrix::RecordFileError&) {
        }
      }
  return 0;
}
