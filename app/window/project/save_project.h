// Saving a project window into its project file: Save, Save As and Save Copy, their preparations
// and the preparation of a conversion to another standard.
#pragma once

#include "pelmora.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace save {
struct SaveEnvironment;
}

// Writes the window's project into a file; false when nothing was written (the writer has told
// the user why). The program's writer is PlmfWriter.
class ProjectWriter {
public:
  virtual ~ProjectWriter() = default;
  virtual bool Write(frmPelmora& win, const std::string& path, bool ShowProgress, std::string& ProgressMsg,
                     std::int16_t GenRep) = 0;
};

// The project writer with the save's switches: comments and the project XML written, failed rows
// excused, no sort.
class PlmfWriter : public ProjectWriter {
public:
  explicit PlmfWriter(const save::SaveEnvironment& env) : env_(env) {}
  bool Write(frmPelmora& win, const std::string& path, bool ShowProgress, std::string& ProgressMsg,
             std::int16_t GenRep) override;

private:
  const save::SaveEnvironment& env_;
};

// What a save needs of the program around the window.
struct ProjectSaving {
  ProjectWriter& writer;
  // The new-name dialog, preselecting the given name; empty when cancelled.
  std::function<std::string(const std::string&)> AskNewPrjName;
  std::string CurWorkSpace;  // the workspace of a window that has none of its own
};

// The window's workspace folder (the current one when it has none).
std::string PrjFolder(const frmPelmora& win, const ProjectSaving& saving);

// The project file of a project name in the window's workspace: the escaped name with the edition's
// extension; nothing (after a message) when that name cannot make a file there.
std::optional<std::string> PrjFilePath(const frmPelmora& win, const ProjectSaving& saving, std::string_view name);

// The question before a project of that name is replaced; true for OK.
bool AsksToReplacePrj(Prompter& prompter, const std::string& name);

// Save types 1 Save, 2 Save As, 3 Save Copy. True when the project was written. A refused name, a
// path whose files would not fit (mWorkspace::RefuseLongPrjPath), a refused replace or a failed
// write leave the window as it was.
bool SavePrj(frmPelmora& win, ProjectSaving& saving, std::int32_t SaveType, std::string ProgressMsg = {},
             std::int16_t GenRep = 0);

// The run-state file under the current name and every file of the project copied to the new name.
bool PreparSaveAs(frmPelmora& win, const ProjectSaving& saving, const std::string& newPrjName);
// The same for a copy; the run-state file records the project as saved, the window's flag stays.
bool PreparSaveCopy(frmPelmora& win, const ProjectSaving& saving, const std::string& CopyPrjName);
// The run-state file under the current name and, in the guyed-mast and cable-network editions, the
// project file copied to the new name unless a file of that name is there. The window's flags stay.
void PreparNewStdSaveAs(frmPelmora& win, const ProjectSaving& saving, const std::string& newPrjName);
