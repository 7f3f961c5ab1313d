// A report document handed to the user: where it is said first, since the desktop may have no
// program for it, then it is opened with the desktop's program.
#pragma once

#include <functional>
#include <string>

class Prompter;

// written: the command has just written it; otherwise the document on disk is current.
void HandOverReport(Prompter& prompter, const std::function<void(const std::string&)>& open, const std::string& path,
                    bool written);

// The document opened with the desktop's program for it (xdg-open); when that cannot be started,
// the user is told where the document stays.
void OpenReportDocument(Prompter& prompter, const std::string& path);
