/*
 * Checks the one-line message built from an error, a procedure name and a code unit by reading
 * back what the scripted prompter recorded.
 */
#include "error_report.h"

#include "scripted_prompter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ErrorReport, StandardMessage) {
  ScriptedPrompter prompter;
  ShowStandardError(prompter, VB::Error(13), "FindMinVal", CodeUnit::Module, "CommonFunctions");
  ShowStandardError(prompter, std::runtime_error("bad thing"), "getMidLineOfDA",
                    CodeUnit::ClassModule, "clsDiscreteApp");
  // The number comes from the error code and not from the text given: no_such_file_or_directory
  // becomes 53 with its standard wording, so "x" is not shown. The runtime_error above has no such
  // code and falls to 5, keeping its own text.
  ShowStandardError(prompter,
                    std::filesystem::filesystem_error(
                        "x", std::make_error_code(std::errc::no_such_file_or_directory)),
                    "Form_Load", CodeUnit::Form, "frmPelmora");
  EXPECT_EQ(prompter.texts(),
            (std::vector<std::string>{
                "Error 13 (Type mismatch) in procedure FindMinVal of Module CommonFunctions",
                "Error 5 (bad thing) in procedure getMidLineOfDA of Class Module clsDiscreteApp",
                "Error 53 (File not found) in procedure Form_Load of Form frmPelmora"}));
  EXPECT_EQ(prompter.prompts()[0].kind, ScriptedPrompter::Kind::Tell);
}

}  // namespace
