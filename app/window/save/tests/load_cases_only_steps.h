// The families of a save other than the load cases left out: for tests of the load-case section and
// of the loading-file writers.
#pragma once

#include "save_steps.h"

#include <cstdint>
#include <string>

namespace save_test {

struct NoOtherTables : save::SaveSteps {
  void AntennaTables(const save::SaveRun&, save::SaveState&) override {}
  void StructureTables(const save::SaveRun&, save::SaveState&, bool) override {}
  void AppurtenanceTables(const save::SaveRun&, save::SaveState&) override {}
  void GenerateInspectionResults(frmPelmora&) override {}
  std::int16_t CableNetworkSave(frmPelmora&, const save::SaveEnvironment&, const std::string&, bool, bool, bool, bool,
                                bool, std::string&, std::int16_t) override {
    return -1;
  }
};

}  // namespace save_test
