#pragma once
// The baseline of the import benchmarks: the input file's bytes read whole, each iteration.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bench {

inline void ReadFileBytes(benchmark::State& state, const std::filesystem::path& file) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    benchmark::DoNotOptimize(bytes.data());
    size = bytes.size();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

}  // namespace bench
