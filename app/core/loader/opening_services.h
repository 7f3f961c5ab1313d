// What a project opening needs from the program around the loader: subsystems above the core
// (the input checks, the project names of the projects subsystem, the inspection tables, the
// cable-network load) and the program's folders. The opener wires them; the loader never links
// those subsystems.
#pragma once

#include <string>
#include <string_view>

class dlgWait;
class frmPelmora;

class OpeningServices {
public:
  virtual ~OpeningServices() = default;

  virtual dlgWait& Wait() = 0;
  // The user application folder and the program folder, without a closing separator.
  virtual std::string UserAppDir() const = 0;
  virtual std::string ProgramDir() const = 0;
  // The project name that a file name (without folder and extension) stands for.
  virtual std::string FileNameToPrjName(std::string_view fileName) const = 0;
  // The input checks over the whole project; they set the status icons and the run state.
  virtual bool CheckAllTbls(frmPelmora& win, bool WriteToFl, bool ShowMsgs, bool isBRVcheck,
                            bool isISCalcCheck) = 0;
  // The inspection tables of the inspection edition; false after an error it showed.
  virtual bool LoadInspectionTbls(frmPelmora& win) = 0;
  // The whole load of the cable-network edition.
  virtual bool LoadBCAFile(frmPelmora& win, const std::string& FullFlN, std::string& standard,
                           std::string& units) = 0;
};
