#include "report_document.h"

#include "prompter.h"

void HandOverReport(Prompter& prompter, const std::function<void(const std::string&)>& open, const std::string& path,
                    bool written) {
  prompter.tell(written ? "The report was written to " + path + "."
                        : "The report " + path + " is up to date with the project.",
                {}, PromptIcon::Information);
  open(path);
}
