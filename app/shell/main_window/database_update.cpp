/*
 * Brings one of the user's two databases up to the version published on the web site. UpdateDBs is
 * the entry and the place where exceptions end; updateKind compares the two versions, asks the
 * user, fetches the version file and the archive one after the other, and has the archive
 * installed. Fetch turns the port's callbacks into a plain result: it waits until
 * FileDownload_Finished has set DownloadDone, so the port must report the end of a transfer while
 * WaitFor runs. The progress label is hidden again on success, on failure and after an exception.
 */
#include "database_update.h"

#include "archive_install.h"
#include "error_report.h"
#include "file_system.h"
#include "path_helpers.h"
#include "text_helpers.h"
#include "vb_rules.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr std::array<DatabaseKind, 2> kKinds{{
    {" Antenna ", "AntennasDB", "antDBVersion.ver", "download/AntennaDB/AntennasDB.zip", "AntennasDB.zip"},
    {" Antenna Mounts ", "AntennaMountsDB", "antMountDBVersion.ver", "download/AntennaMountsDB/AntennaMountsDB.zip",
     "AntennaMountsDB.zip"},
}};

// A file that is not there counts as removed and other failures are ignored, so the clean-up can
// name files that were never downloaded.
void RemoveFile(const std::string& path) {
  std::error_code ec;
  fs::remove(platform::ToPath(path), ec);
}

}  // namespace

// Kinds count from 1 and the table from 0, so kind 2 gives kKinds[1]. Other numbers give null,
// which callers must test.
const DatabaseKind* DatabaseKindOf(int16_t kind) {
  return kind == 1 || kind == 2 ? &kKinds[static_cast<size_t>(kind - 1)] : nullptr;
}

DatabaseUpdate::DatabaseUpdate(Prompter& prompter, WebClient& web, DownloadPort& FileDownload,
                               SplashProgress& lblPgrs, WebSiteSettings site, std::string AppTitle,
                               std::string UserAppDir)
    : prompter_(prompter), web_(web), download_(FileDownload), label_(lblPgrs), site_(std::move(site)),
      appTitle_(std::move(AppTitle)), userAppDir_(std::move(UserAppDir)) {
  // Both callbacks hold this, so the object must stay alive and in place for as long as the port
  // may call them.
  download_.Progress = [this](float percent) { FileDownload_Progress(percent); };
  download_.Finished = [this](const DownloadOutcome& outcome) { FileDownload_Finished(outcome); };
}

// Returns -1 when the site cannot be reached or read. An unknown kind returns 0 with version "0".
int32_t DatabaseUpdate::getDBLocationOnWeb(std::string& version, int16_t kind) {
  version = "0";
  if (!General::CheckInternetConnection(web_, site_)) return -1;
  const DatabaseKind* k = DatabaseKindOf(kind);
  if (!k) return 0;
  const std::optional<std::string> text =
      web_.OpenURL(SiteAddress(site_, std::string("download/") + k->VersionFile), site_.TimeoutMs);
  if (!text) return -1;
  version = VB::Trim(FileFunctions::CleanString(*text, true));
  return 0;
}

// Only the first line of the file counts. It is read in binary, so the "\r" of a Windows line end
// has to be taken off by hand.
int32_t DatabaseUpdate::getDbLocationOnComputer(std::string& version, int16_t kind) {
  version = "0";
  const DatabaseKind* k = DatabaseKindOf(kind);
  if (!k) return -1;
  const std::string path = userAppDir_ + "/" + k->Folder + "/" + k->VersionFile;
  if (!General::FileExists(path)) return -1;
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  version = line;
  return 0;
}

void DatabaseUpdate::FileDownload_Progress(float percent) {
  label_.ShowLabel("Downloaded: " + VB::Format(percent, "0.0") + "%");
}

// Setting DownloadDone ends the wait in Fetch. A failure is told to the user here, so the callers
// of Fetch need no message of their own.
void DatabaseUpdate::FileDownload_Finished(const DownloadOutcome& outcome) {
  DownloadDone = true;
  lastSuccess_ = outcome.Success;
  if (!outcome.Success)
    ShowStandardError(prompter_, std::runtime_error(outcome.LocalFileName + ": " + outcome.Error),
                      "FileDownload_Finished", CodeUnit::Form, "frmMain");
}

bool DatabaseUpdate::Fetch(const std::string& address, const std::string& localFile) {
  // Both flags are reset before the transfer starts, because the port may report its end before
  // Download returns.
  DownloadDone = false;
  lastSuccess_ = false;
  download_.Download(address, localFile);
  if (!download_.WaitFor([this] { return DownloadDone; }, DownloadTimeoutMs)) {
    // The control reports the cancelled transfer as failed.
    download_.CancelDownload(address);
    // A second, shorter wait for the report of the cancelled transfer. If none comes, the next
    // line reports the failure itself, so a timed-out transfer is still told to the user.
    download_.WaitFor([this] { return DownloadDone; }, site_.TimeoutMs);
    if (!DownloadDone) FileDownload_Finished({false, localFile, "The download timed out"});
  }
  return lastSuccess_;
}

void DatabaseUpdate::UpdateDBs(int16_t kind) {
  try {
    updateKind(kind);
  } catch (const std::exception& e) {
    label_.HideLabel();
    ShowStandardError(prompter_, e, "UpdateDBs", CodeUnit::Form, "frmMain");
  }
}

void DatabaseUpdate::updateKind(int16_t kind) {
  const DatabaseKind* k = DatabaseKindOf(kind);
  if (!k) return;
  std::string published, local;
  if (getDBLocationOnWeb(published, kind) == -1) return;
  // With no local version file the published version is compared with "0.0".
  if (getDbLocationOnComputer(local, kind) == -1) local = "0.0";
  if (!isVersionGreater(published, local)) return;
  DownloadDone = false;
  const std::string question = std::string("A new version of") + k->Word +
                               "database is available. This updating process may take a few minutes to complete."
                               "\r\nDo you want to install the new version now?";
  if (prompter_.ask(question, PromptButtons::YesNo, PromptIcon::Question, appTitle_) != PromptAnswer::Yes) return;
  label_.ShowLabel("Downloading: ");

  // Both files arrive beside their places; the version file replaces the local one only after the
  // database itself was installed.
  const std::string versionFile = userAppDir_ + "/" + k->Folder + "/" + k->VersionFile;
  const std::string versionStaged = userAppDir_ + "/" + k->VersionFile + ".download";
  const std::string archive = userAppDir_ + "/" + k->ArchiveName;
  // The common way out after a failure: both downloaded files go and the label is hidden. An empty
  // reason shows no message, as FileDownload_Finished has already told of a failed transfer.
  auto fail = [&](const std::string& why) {
    RemoveFile(versionStaged);
    RemoveFile(archive);
    label_.HideLabel();
    if (!why.empty())
      prompter_.tell(std::string("The") + k->Word + "database was not updated: " + why + ".", appTitle_,
                     PromptIcon::Exclamation);
  };
  if (!Fetch(SiteAddress(site_, std::string("download/") + k->VersionFile), versionStaged)) return fail({});
  if (!Fetch(SiteAddress(site_, k->ArchivePath), archive)) return fail({});

  label_.ShowLabel("Updating DB: please wait...");
  if (std::string why = InstallDatabaseArchive(platform::ToPath(archive), platform::ToPath(userAppDir_), k->Folder);
      !why.empty())
    return fail(why);
  label_.ShowLabel("Deleting temp files ...");
  RemoveFile(archive);
  std::error_code ec;
  // Replaces an existing version file. Given ec, the rename does not throw, so a failure also goes
  // through fail.
  fs::rename(platform::ToPath(versionStaged), platform::ToPath(versionFile), ec);
  if (ec) return fail("the version file " + versionFile + " cannot be written");
  label_.HideLabel();
  prompter_.tell(std::string(k->Word) + "database was successfully updated.", appTitle_, PromptIcon::Information);
}
