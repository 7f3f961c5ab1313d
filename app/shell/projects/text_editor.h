// Opening a text file in the user's text editor: the program the text editor setting names, with
// the file as its own argument and no shell in between, or the desktop's default application for
// the file (xdg-open) when the setting is empty or names no program that exists here.
#pragma once

#include "prompter.h"

#include <string>
#include <string_view>

// True when the editor was started. A missing file shows "File Not Found"; an editor that cannot
// be started shows "Editor not found or can't be executed. Please use "Tools" menu to choose
// another editor.".
bool OpenInTextEditor(Prompter& prompter, std::string_view TextEditorPath, const std::string& path);

// The text editor of this desktop, for a setting never made: xdg-open when it is here (the
// desktop's own choice for a text file), else $VISUAL or $EDITOR when it names a program here, else
// the first of a few common editors found on PATH; xdg-open when none is.
std::string DefaultTextEditor();
