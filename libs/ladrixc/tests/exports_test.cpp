// The library exports exactly the flat functions, each with the argument count callers rely on.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "build_paths.h"
#include "dynamic_symbols.h"
#include "ladrixc/ladrixc.h"

namespace {

template <class R, class... A> constexpr int arity(R (*)(A...)) { return sizeof...(A); }

const std::map<std::string, int> kDefined = {
#define LADRIXC_FUNCTION(name, params, args) {#name, arity(&::name)},
#include "ladrixc/ladrixc_functions.def"
#undef LADRIXC_FUNCTION
    {"createCLadrix", arity(&createCLadrix)},
    {"DeleteObj", arity(&DeleteObj)},
    {"GetConstructorReturnCode", arity(&GetConstructorReturnCode)},
    {"SetDataValidate", arity(&SetDataValidate)},
    {"LastError", arity(&LastError)},
    {"ReadSuppressPatLoadFlag", arity(&ReadSuppressPatLoadFlag)},
    {"GetGuyInfoFromDB", arity(&GetGuyInfoFromDB)},
};

std::map<std::string, int> flatFunctions() {
  std::map<std::string, int> names;
  std::ifstream in(FLAT_FUNCTIONS_FILE);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    int count = 0;
    fields >> name >> count;
    names[name] = count;
  }
  return names;
}

std::set<std::string> exportedFunctions() { return dynamic_symbols::Defined(LADRIXC_LIBRARY, "T"); }

}  // namespace

TEST(FlatExports, EveryFunctionHasItsArgumentCount) {
  const auto expected = flatFunctions();
  ASSERT_GT(expected.size(), 400u);
  for (const auto& [name, count] : kDefined) {
    const auto it = expected.find(name);
    ASSERT_NE(it, expected.end()) << name << " is not a flat function";
    EXPECT_EQ(count, it->second) << name;
  }
}

TEST(FlatExports, EveryFlatFunctionIsDefined) {
  for (const auto& entry : flatFunctions()) EXPECT_TRUE(kDefined.count(entry.first)) << entry.first;
}

TEST(FlatExports, OnlyTheFlatFunctionsAreExported) {
  const auto exported = exportedFunctions();
  ASSERT_FALSE(exported.empty());
  std::set<std::string> defined;
  for (const auto& entry : kDefined) defined.insert(entry.first);
  EXPECT_EQ(exported, defined);
}
