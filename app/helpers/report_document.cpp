/*
 * Tells the user where the report is before trying to open it, so the path is known even if
 * opening fails. HandOverReport takes the opening step as a function, and OpenReportDocument
 * speaks up only when the desktop cannot open the document.
 */
#include "report_document.h"

#include "process.h"
#include "prompter.h"

void HandOverReport(Prompter& prompter, const std::function<void(const std::string&)>& open, const std::string& path,
                    bool written) {
  prompter.tell(written ? "The report was written to " + path + "."
                        : "The report " + path + " is up to date with the project.",
                {}, PromptIcon::Information);
  open(path);
}

void OpenReportDocument(Prompter& prompter, const std::string& path) {
  if (platform::OpenWithDesktop(path)) return;
  prompter.tell("The report " + path +
                    " cannot be opened: no program to open it was found (xdg-open, of the package xdg-utils). "
                    "Please open it with a program of your choice.",
                {}, PromptIcon::Exclamation);
}
