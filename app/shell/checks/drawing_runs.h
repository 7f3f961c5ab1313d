// The drawing programs: Draw Tower from the loading file, Draw Results from an analysis record
// file, and in the inspection edition the picture report and the loading file written for the
// drawing. They run beside the program; only the inspection report waits for Draw Tower, and not
// longer than a time limit.
#pragma once

#include "run_host.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

enum class DrawingCommand { DrawTower, DrawResults, PictureReport };

// The outside program of a command: "Orlistan", "Pemberal" or "Fotrel".
std::string_view DrawingProgramOf(DrawingCommand command);

// The analysis record file that Draw Results draws: ".MST" for a self-supporting tower (type 2),
// ".TVQ" for every other tower type.
std::string_view ResultsRecordExtension(std::int16_t towerType);

// The main window's place in the window order while the program waits for a drawing.
class MainWindowOrder {
public:
  virtual ~MainWindowOrder() = default;
  // Keeps the main window in front of the drawing program without moving, sizing or activating
  // it, or puts it back in its normal order.
  virtual void SetMainWindowTopmost(bool topmost) = 0;
};

struct DrawingContext {
  RunContext& Run;
  MainWindowOrder& MainWindow;
  // How long a waited drawing run is waited for.
  std::chrono::milliseconds WaitLimit{180000};
};

// The drawing program's three arguments: the file, "TRUE" or "FALSE" for the wait, and the first
// line of the file's ".ELV" companion (beside it, of its name) or an empty text. Each is handed
// over whole, so a path with blanks stays one argument.
std::vector<std::string> DrawingArguments(const std::string& file, bool wait);

namespace General {

// Starts the program of that name on the file: nothing when the file is missing. Without wait it
// returns at once; with wait the wait dialog shows "Generating Tower Profile and Plan Views." and
// the program, started in its own folder, is waited for up to the context's limit. A failure is
// told by its description (critical).
void RunDrawingProgram(DrawingContext& context, std::string_view programName, const std::string& file, bool wait);

// Draw Tower: the guyed-mast edition draws the project's loading file, the inspection edition the
// file CreateInsDrawFile writes (quiet when waited for), the cable-network edition nothing.
void RunOrlistan(frmPelmora& win, DrawingContext& context, bool wait);

// Draw Results: the record file of the tower type, never waited for.
void RunPemberal(frmPelmora& win, DrawingContext& context);

// The inspection edition's drawing file "_BRV.PLM" (with a copy of the ".otn" file as "_BRV.otn")
// after a reporting check and a save; its path, or an empty text when none was written. A failed
// check shows its errors unless quiet; quiet leaves the error strip as it is.
std::string CreateInsDrawFile(frmPelmora& win, RunContext& run, bool quiet);

// The picture report program, after a save, with "workspace;project name;project file;title" when
// the project file exists, else with no parameters.
void RunFotrel(frmPelmora& win, RunContext& run);

}  // namespace General
