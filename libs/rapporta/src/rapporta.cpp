/*
 * Keeps the settings of a report in one ReportState and passes it to modRTF::CreateRTFfile when
 * the report is run. The setters only store, so their order does not matter, except that table ids
 * keep the order in which they were added; what is set after RunRapporta has no part in that run.
 * The message sink is the exception: it belongs to modCommon and not to the object.
 */
#include "rapporta/rapporta.h"

#include "report_messages.h"
#include "report_outline.h"
#include "report_state.h"

clsRapporta::clsRapporta() : state_(std::make_unique<ReportState>()) {}
// Defined here, where ReportState is a complete type; the public header only declares it, and
// unique_ptr cannot delete an incomplete type.
clsRapporta::~clsRapporta() = default;

void clsRapporta::ProjectUnits(std::string_view value) { state_->ProjectUnits = value; }
const std::string& clsRapporta::ProjectUnits() const { return state_->ProjectUnits; }
void clsRapporta::BRVProjectFilePath(std::string_view value) { state_->BRVProjectFilePath = value; }
const std::string& clsRapporta::BRVProjectFilePath() const { return state_->BRVProjectFilePath; }
void clsRapporta::isBalanceedTensions(bool value) { state_->isBalanceedTensions = value; }
bool clsRapporta::isBalanceedTensions() const { return state_->isBalanceedTensions; }
void clsRapporta::ReportFileName(std::string_view value) { state_->ReportFileName = value; }
const std::string& clsRapporta::ReportFileName() const { return state_->ReportFileName; }
void clsRapporta::WorkspaceDirectory(std::string_view value) { state_->WorkspaceDirectory = value; }
const std::string& clsRapporta::WorkspaceDirectory() const { return state_->WorkspaceDirectory; }
void clsRapporta::BrevantholeAppPath(std::string_view value) { state_->BrevantholeAppPath = value; }
const std::string& clsRapporta::BrevantholeAppPath() const { return state_->BrevantholeAppPath; }

int16_t clsRapporta::RunRapporta() { return modRTF::CreateRTFfile(*state_) ? 0 : -1; }

// The id goes into the last element, and one unused element follows it.
void clsRapporta::AddTableIDtoReport(int16_t id) {
  // back() needs an element, so the list must never be empty. From {0}, adding 4 and then 7 gives
  // {4, 0} and {4, 7, 0}; a reader has to leave out the last element.
  state_->ReportTableIds.back() = id;
  state_->ReportTableIds.push_back(0);
}

void clsRapporta::TableHeaderFontName(std::string_view name) { state_->TableHeaderFont.Name = name; }
// 10 points are kept as 20.
void clsRapporta::TableHeaderFontSize(int16_t size) { state_->TableHeaderFont.Size = int16_t(size * 2); }
void clsRapporta::TableTitleFontName(std::string_view name) { state_->TableTitleFont.Name = name; }
void clsRapporta::TableTitleFontSize(int16_t size) { state_->TableTitleFont.Size = int16_t(size * 2); }
void clsRapporta::TableDataFontName(std::string_view name) { state_->TableDataFont.Name = name; }
void clsRapporta::TableDataFontSize(int16_t size) { state_->TableDataFont.Size = int16_t(size * 2); }
void clsRapporta::FreeTextFontName(std::string_view name) { state_->FreeTextFont.Name = name; }
void clsRapporta::FreeTextFontSize(int16_t size) { state_->FreeTextFont.Size = int16_t(size * 2); }
void clsRapporta::OrlistanImageFolderPath(std::string_view folder) { state_->OrlistanImageFolderPath = folder; }

void clsRapporta::SetMessageSink(std::function<void(const std::string& text, bool critical)> sink) {
  // An empty sink is passed on as empty: wrapped in the lambda below it would look like a set one
  // and throw std::bad_function_call at the first message.
  if (!sink) {
    modCommon::SetMessageSink({});
    return;
  }
  modCommon::SetMessageSink([sink = std::move(sink)](const ReportMessage& m) { sink(m.text, m.icon == MessageIcon::Critical); });
}

void clsRapporta::SetOpener(std::function<void(const std::string& path)> open) { state_->OpenReport = std::move(open); }
