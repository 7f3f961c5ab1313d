// The inspection data of a project file brought into its project window at opening, in the
// inspection edition: the design temperature, the print flags of the report's tables and the guy
// tension method, then every inspection table in a fixed order, the wait dialog's bar stepping by
// 10 per table. Called while the loading file is open and read.
#pragma once

class dlgWait;
class frmPelmora;

// True when every step ran (the tables report their own errors and the load goes on past them);
// false when a step of its own failed, without a message.
bool LoadInspectionTbls(frmPelmora& win, dlgWait& wait);
