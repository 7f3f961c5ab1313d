// What the outside programs leave for the journeys' mast: the loading program two load cases of
// distributed mast loads; the guyed-mast analysis a loading condition that settled in 12 iterations
// and one that did not in 31.
#pragma once

#include "ladrix_test/loading_output_builder.h"
#include "ladrix_test/record_file_builder.h"
#include "torvix_test/tvq_writer.h"

#include "file_test.h"

#include <filesystem>

inline constexpr std::int16_t kGuyedOutputStandard = 2;  // G

inline void WriteGuyedOutput(const std::filesystem::path& to) {
  torvix_test::TvqWriter output(0, kGuyedOutputStandard);
  output.addLoadCase("WIND 0 DEG", 12);
  output.addLoadCase("ICE", 31);
  output.writeTo(to.string());
}

// The loading program's file: two load cases with distributed mast loads (elevations 5 and 6 in
// the first), and the closing one that carries no results.
inline void WriteLoadingFile(const std::filesystem::path& to) {
  const auto counting = [](float from) {
    ladrix_test::Bytes b;
    for (int k = 0; k < 8; ++k) b.f32(from + static_cast<float>(k));
    return b.str();
  };
  ladrix_test::RecordFileBuilder file;
  file.project(kGuyedOutputStandard, 1, 'I', false);
  const std::int32_t first = file.addLoadCase("WIND 0 DEG");
  const std::int32_t second = file.addLoadCase("ICE");
  file.addLoadCase("LAST");
  const std::string rows[] = {counting(5), counting(6)};
  ladrix_test::writeLoadingOutput(file, first, ladrix_test::LoadingOutput::MastDistributed, {rows[0], rows[1]});
  ladrix_test::writeLoadingOutput(file, second, ladrix_test::LoadingOutput::MastDistributed, {rows[1]});
  file.writeTo(to.native());
}
