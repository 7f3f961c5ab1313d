// Opening a file in the user's text editor, the program named by the TextEditorPath setting.
#pragma once

#include <string>

class Prompter;

namespace Print {

constexpr const char* kDefaultTextEditor = "notepad.exe";

// A missing file is told ("File Not Found"). A setting that names no existing program becomes
// the default editor. The program is started with the file as its own argument, no shell between,
// and only when it exists (a path, or a name found on PATH); else the editor message is shown.
void ViewFileInEditor(const std::string& path, std::string& TextEditorPath, Prompter& prompter);

// The program a setting names: the path itself when it is a file, else a bare name found on PATH;
// empty when there is none.
std::string FindProgram(const std::string& setting);

}  // namespace Print
