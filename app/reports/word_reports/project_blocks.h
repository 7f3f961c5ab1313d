// The project block at the start of a Word report: the site and parties with the project's
// comment, then the design parameters of the project's standard, each a one-row table.
#pragma once

class frmPelmora;
namespace modWordAutomation {
class WordReport;
}

// The project information table, then the parameter tables. Errors are told, naming the
// procedure they stopped.
void AddprojectInformation(frmPelmora& win, modWordAutomation::WordReport& doc);
void AddprojectParameters(frmPelmora& win, modWordAutomation::WordReport& doc);
