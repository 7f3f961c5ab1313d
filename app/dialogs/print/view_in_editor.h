// Opening a file in the user's text editor, the program named by the TextEditorPath setting.
#pragma once

#include <string>

class Prompter;

namespace Print {

// A missing file is told ("File Not Found"). The program the setting names is started with the
// file as its own argument, no shell between, when it exists (a path, or a name found on PATH). A
// setting that names no program here becomes the desktop's editor (DefaultTextEditor), and when
// that is no program here either the desktop's application for the file (xdg-open) opens it.
// When nothing could be started the editor message is shown. True when a program was started.
bool ViewFileInEditor(const std::string& path, std::string& TextEditorPath, Prompter& prompter);

// The text editor of this desktop, for a setting never made or naming no program here: xdg-open
// when it is here (the desktop's own choice for a text file), else $VISUAL or $EDITOR when it names
// a program here, else the first of a few common editors found on PATH; xdg-open when none is.
std::string DefaultTextEditor();

// The program a setting names: the path itself when it is a file, else a bare name found on PATH;
// empty when there is none.
std::string FindProgram(const std::string& setting);

}  // namespace Print
