/*
 * Carries out the results run in a fixed order: constants and sorted readings, then twist, guy
 * tensions, verticality, graphs and turnbuckle gaps. Each calculation fills a local table, which
 * is stored if the calculation returns true. The steps share the results object with its CSV file,
 * and the tower and guy objects made early serve the later graphs and gaps as well. The order
 * matters because the graphs need the result arrays and the gaps need the finished tensions.
 */
#include "results_run.h"

#include "inspection_rep_graph.h"
#include "mast_lookups.h"
#include "result_table_writers.h"
#include "sorted_transit_readings.h"
#include "store_guy_graph_source.h"
#include "table_definitions.h"
#include "tension_balancing.h"
#include "tower_alignment.h"
#include "turnbuckle_gaps.h"

#include "ladrixc/ladrixc.h"
#include "pelmora.h"
#include "project_names.h"
#include "standard_error.h"

namespace modOutputReport {

void GenerateInspectionResults(frmPelmora& win, InspectionResults& results, ResultsRunServices& services) {
  Prompter& prompter = win.prompter();
  ResultsCsv& csv = results.Csv;
  try {
    // The arrays are assigned only when a calculation returns true, so without this the graphs
    // could draw texts from an earlier run.
    results.ResetResultArrays();
    ReadPlm();
    results.SetConstants(win.prjUnits, win.prjStandard);
    float designTemp = 0;
    ReadDesignTemp(&designTemp);
    SortedTransitReadings readings;
    // Column 2 is the elevation, so the readings run from the highest level down.
    readings.BuildSortedTransitReadings(2);
    const std::string name = MRegistry::EscapePrjName(win.prjName);
    csv.OpenCSVfile(prompter, services.workspace, name);
    // One object serves all the tables, because the flag that limits the refusal message to one
    // lives in it.
    ResultTableWriters writers(prompter);

    TowerAlignment tower(results, readings, TowerRecords::FromStore(), prompter);
    LevelTable twist;
    if (tower.CalcTowerTwist(twist)) {
      // The writer comes before the texts because it appends the base rows to the table. Its
      // return code is not used: a refused table still reaches the graphs.
      writers.WriteTowerTwistTblToBinary(twist);
      results.InspTwistRes = LevelTableTexts(twist);
    }
    csv.PrintBlankLines(3);

    const std::int32_t method = win.PrjGuyTensTblFl;
    MeasuredGuyTensions guys(results, GuyRecords::FromStore(method), services.database, prompter);
    CellTable tensions;
    if (guys.CalcMeasuredGuyTensions(tensions, win.prjUnits, designTemp, method)) {
      if (win.PrjIsBalanceGuyTension == 1) {
        AnalysedGuyRun run{win, services.analysis, prompter, services.programDir, services.userAppDir};
        // Balancing changes the tensions in place before they are stored, so the project file, the
        // graph texts and the turnbuckle gaps all take the same values.
        ModifyGuyTensUsingAnalysis(tensions, run, results);
      }
      writers.WriteMeasGuyTensionTblToBinary(tensions);
      results.InspGuyTensionRes = CellTableTexts(tensions);
    }
    csv.PrintBlankLines(3);

    LevelTable vert;
    if (tower.CalcTowerVertStraightness(vert, win.PrjTrueAzim)) {
      writers.WriteTowerVertStrnesTblToBinary(vert);
      results.InspVerticalityRes = LevelTableTexts(vert);
    }

    StoreGuyGraphSource source(guys, tower.Records(), services.database);
    frmInspectionRepGraph graphs(prompter, services.picture, results, &source);
    float faceWidth = 0;
    std::int16_t legs = 0;
    // The graphs get one face width and leg count, those at the mast's base elevation.
    FWAndNumLegsOf(tower.Records().mast, MastBaseElevOf(tower.Records().mast), faceWidth, legs);
    graphs.pbFW = faceWidth;
    graphs.pbNumLegs = legs;
    graphs.pbTrueAzim = win.PrjTrueAzim;
    graphs.pbPrjName = name;
    graphs.pbUnits = win.prjUnits;
    graphs.prjTwrType = win.PrjTowerType;
    graphs.CurWorkSpace = services.workspace;
    // Comes after the result arrays are filled and the fields above are set.
    graphs.Form_Activate();
    // Calling an empty std::function throws, which would end the run here, before the turnbuckle
    // table.
    if (services.refresh) services.refresh();
    csv.PrintBlankLines(3);

    TurnbuckleGaps gaps(results, tower, guys, services.database, prompter);
    CellTable turnbuckles;
    // The tensions are passed by pointer whether or not their calculation returned true, so the
    // table has to outlive the call below.
    const TurnbuckleInputs inputs{.units = win.prjUnits,
                                  .balancing = win.PrjIsBalanceGuyTension == 1,
                                  .trueAzimuth = win.PrjTrueAzim,
                                  .designTemp = designTemp,
                                  .method = method,
                                  .measured = &tensions,
                                  .summary = FindTblInfo(win, "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY (part 1)")};
    if (gaps.CalcMeasuredTurnbuckleGaps(inputs, turnbuckles)) writers.WriteMeasTurnGapTblToBinary(turnbuckles);
    csv.PrintBlankLines(3);
    csv.CloseCSVfile();
  } catch (const std::exception& error) {
    // Closing commits the lines gathered up to the failure. If the file was already closed, this
    // does nothing.
    csv.CloseCSVfile();
    // The save goes on; the user learns that the results are incomplete.
    prompter.tell(StandardErrorText(ErrorOf(error), "GenerateInspectionResults", CodeUnit::Module, "modOutputReport"));
  }
}

}  // namespace modOutputReport
