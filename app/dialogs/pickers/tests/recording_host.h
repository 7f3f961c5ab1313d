// A picker host over one project window that records every end-of-edit call with the cell it
// found active and the text the cell held.
#pragma once

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "picker_host.h"
#include "scripted_prompter.h"

#include <string>
#include <vector>

struct RecordingHost : PickerHost {
  struct Call {
    const Workbook* grid;
    std::int32_t row, col;
    std::string editText, cellText;
  };
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  bool open = true;
  std::vector<Call> calls;

  RecordingHost() {
    for (Workbook* grid : {&win.bkGenTbls, &win.bkGenSplit}) {
      grid->SetMaxRow(10);
      grid->SetMaxCol(9);
      grid->SetRow(4);
      grid->SetCol(1);
    }
  }
  frmPelmora* ActiveProject() override { return open ? &win : nullptr; }
  void BookEndEdit(frmPelmora&, Workbook& grid, std::string& editText, std::int16_t& cancel) override {
    calls.push_back({&grid, grid.Row(), grid.Col(), editText, grid.Text()});
    cancel = 1;  // the pickers never look at it
  }
};
