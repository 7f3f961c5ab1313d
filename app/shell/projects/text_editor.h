// Opening a text file in the user's text editor: the program the text editor setting names, with
// the file as its own argument and no shell in between, or the desktop's editor when the setting
// is empty or names no program that exists here.
#pragma once

#include "prompter.h"

#include <string>
#include <string_view>

// True when the editor was started. A missing file shows "File Not Found"; an editor that cannot
// be started shows "Editor not found or can't be executed. Please use "Tools" menu to choose
// another editor.".
bool OpenInTextEditor(Prompter& prompter, std::string_view TextEditorPath, const std::string& path);

