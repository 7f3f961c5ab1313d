// The library as an outside caller sees it: loaded by path, functions bound by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "build_paths.h"
#include "dynamic_symbols.h"
#include "ventora.h"

namespace {

// The list is checked in both directions, so a function added to or dropped from the library needs
// the same change here and in the expected count.
const std::set<std::string> kExports = {
    "lookup_24",       "calc_Kz",         "calc_qz",         "calc_222H_qz",    "calc_S37_qz",
    "lookup_22",       "calc_Gh",         "calc_Cg",         "lookup_23",       "lookup_222H_23",
    "lookup_25",       "calc_Kzt",        "lookup_K1",       "lookup_K2",       "lookup_K3",
    "calc_Kzt_Met2",   "calc_Kiz",        "calc_S37_Kiz",    "calc_tiz",        "calc_222H_tiz",
    "calc_S37_tiz",    "calc_Aiz",        "calc_Cf_latticed", "lookup_26",      "calc_Kdf_Kdr",
    "calc_C",          "calc_222H_C",     "calc_Rr",         "calc_222H_Rr",    "calc_S37_Rr",
    "lookup_28",       "lookup_222H_29",  "lookup_S37_13_2", "lookup_S37_18_2", "lookup_27",
    "lookup_222H_28",  "lookup_222H_28b", "lookup_222F_tbl1", "calc_Cas",       "calc_EPAn_MF",
    "calc_EPAt_MF",    "calc_EPAa",       "calc_EPAa_LPP",   "calc_EPAa_SCRP",  "calc_EPAa_SLP_El",
    "calc_EPAa_GA",
};

// Holds the library open for the length of one test. RTLD_NOW resolves its function references at
// load, so an unresolved one leaves handle null, which the tests assert against before binding.
struct Library {
  void* handle = dlopen(VENTORA_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ~Library() {
    if (handle) dlclose(handle);
  }
  template <typename F>
  F* bind(const char* name) const {
    // F comes from the header through decltype, and the cast is unchecked: a name paired with the
    // wrong declaration still compiles.
    return reinterpret_cast<F*>(dlsym(handle, name));
  }
};

}  // namespace

TEST(VentoraExports, EveryFunctionBindsByName) {
  const Library lib;
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  EXPECT_EQ(kExports.size(), 46u);
  for (const std::string& name : kExports) EXPECT_NE(dlsym(lib.handle, name.c_str()), nullptr) << name;
}

TEST(VentoraExports, BoundFunctionsCompute) {
  const Library lib;
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  float q = 0;
  lib.bind<decltype(calc_qz)>("calc_qz")(1, 1, 1, 100, 1, &q);
  EXPECT_NEAR(q, 25.6, 1e-5);
  float Kz = 0;
  // Height 0 falls to the floor of exposure C, a stored constant, so the result can be compared
  // exactly.
  EXPECT_EQ(lib.bind<decltype(calc_Kz)>("calc_Kz")(0, 'C', &Kz), 0);
  EXPECT_EQ(Kz, 0.85f);
  EXPECT_EQ(lib.bind<decltype(calc_Kz)>("calc_Kz")(10, 'E', &Kz), 2400);
}

TEST(VentoraExports, TheTwoFlowParameterNamesAreOneFunction) {
  const Library lib;
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  // An alias shares one address, whereas a forwarding wrapper would have its own.
  EXPECT_EQ(dlsym(lib.handle, "calc_C"), dlsym(lib.handle, "calc_222H_C"));
}

TEST(VentoraExports, NothingElseLeavesTheLibrary) {
  const std::set<std::string> defined = dynamic_symbols::Defined(VENTORA_LIBRARY);
  // An empty listing would let the second loop below pass without checking anything, so the test
  // stops here first.
  ASSERT_FALSE(defined.empty()) << "nm listed nothing for " << VENTORA_LIBRARY;
  for (const std::string& name : kExports) EXPECT_TRUE(defined.count(name)) << name << " is not exported";
  for (const std::string& name : defined) EXPECT_TRUE(kExports.count(name)) << name << " is exported too";
}
