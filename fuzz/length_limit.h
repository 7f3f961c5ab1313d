#pragma once
// A target's longest input, given to libFuzzer ahead of the command line's flags (which still win):
// long enough for the shapes a reader must stay linear on, whose damage shows only at some size.

#include <cstddef>
#include <string>
#include <vector>

namespace fuzz {

inline void limitLength(int* argc, char*** argv, size_t maxLength) {
  static std::string flag;
  static std::vector<char*> args;
  flag = "-max_len=" + std::to_string(maxLength);
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + (args.empty() ? 0 : 1), flag.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
}

}  // namespace fuzz
