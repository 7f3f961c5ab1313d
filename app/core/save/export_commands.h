// The project window's commands that hand the project to other programs' files: the tower drawing
// information editor filled from the project.
#pragma once

#include <functional>
#include <string>

class Clipboard;
class Prompter;
class frmOTN;
class frmPelmora;

// The editor loaded over the workspace folder with the project's client, location and standard
// name, its name and units, and a member-strength field enabled for each member kind that the
// lattice mast materials use (Brace Bolts as the editor has it); shown by `show`, modal. A failure
// is the standard message of CreateOTN.
void CreateOTN(frmPelmora& win, Prompter& prompter, Clipboard& clipboard, const std::string& curWorkSpace,
               const std::function<void(frmOTN&)>& show);
