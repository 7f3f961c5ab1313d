/*
 * Holds the analysis input's bytes from construction to destruction and then writes them back, so
 * the object must outlive every run that rewrites the file. text_ is set only if the file existed
 * and was read; without it the destructor does nothing.
 */
#include "analysis_input_restore.h"

#include "file_replacement.h"
#include "file_system.h"
#include "file_test.h"
#include "prompter.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace modOutputReport {

namespace {

std::string inputText(const fs::path& path) { return "The guyed-mast analysis input " + platform::FromPath(path); }

}  // namespace

std::string ReadAnalysisInput(const fs::path& path) {
  auto failed = [&path](int error) {
    // An errno of 0 becomes EIO, so the exception never carries a code that means success.
    throw fs::filesystem_error("cannot read", path, std::error_code(error != 0 ? error : EIO, std::generic_category()));
  };
  errno = 0;
  // Opening at the end lets tellg give the size, and binary mode keeps the line ends byte for
  // byte.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) failed(errno);
  const std::streamoff size = in.tellg();
  if (size < 0) failed(errno);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) failed(errno);
  return text;
}

AnalysisInputRestore::AnalysisInputRestore(Prompter& prompter, std::optional<fs::path> path)
    : prompter_(prompter), path_(std::move(path)) {
  std::error_code ec;
  // With an error code passed, a failed existence test counts as no file instead of throwing.
  if (!path_ || !fs::exists(*path_, ec)) return;
  try {
    text_ = ReadAnalysisInput(*path_);
  } catch (const fs::filesystem_error& e) {
    prompter_.tell(inputText(*path_) + " could not be read: " + e.code().message() +
                       ". The guy-tension runs cannot put it back as it was.",
                   {}, PromptIcon::Critical);
  }
}

AnalysisInputRestore::~AnalysisInputRestore() {
  if (!text_) return;
  // The outer try also covers the message itself: an exception leaving a destructor would end the
  // program.
  try {
    try {
      platform::ReplaceFileText(*path_, *text_);
    } catch (const fs::filesystem_error& e) {
      prompter_.tell(inputText(*path_) + " could not be put back as it was before the guy-tension runs: " +
                         platform::WriteFailureText(e.code().value()) +
                         ". It holds the tensions and temperatures of the last run.",
                     {}, PromptIcon::Critical);
    }
  } catch (const std::exception&) {
    // Nothing more can be told from here; the last run's input stays whole.
  }
}

}  // namespace modOutputReport
