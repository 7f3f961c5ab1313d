/*
 * Composes an e-mail about a project and hands it to the desktop's mail program.
 * SendProjectByEmail first makes sure that a mail can be composed, then lets the attaching
 * functions add full paths to one MailMessage, and shows it last. A part that cannot be attached
 * is reported or passed over and the rest goes on, so the user still gets a message to edit.
 * XdgEmailComposer turns the message into an argument list and starts the program without waiting,
 * which is why the archives must outlive the call.
 */
#include "project_mail.h"

#include "error_report.h"
#include "file_system.h"
#include "file_test.h"
#include "find_tables.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "process.h"
#include "project_archive.h"
#include "project_names.h"
#include "row_marks.h"
#include "table_rows.h"
#include "text_helpers.h"
#include "vb_rules.h"
#include "workspace_files.h"
#include "workspace_paths.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

// An empty starter is replaced here, because calling an empty std::function in Show would throw.
XdgEmailComposer::XdgEmailComposer(Starter start, std::string program)
    : start_(start ? std::move(start) : Starter(platform::StartDetached)), program_(std::move(program)) {}

int XdgEmailComposer::Open() {
  // The program's name is its own text; the folders of PATH come in as the file system spells them.
  const fs::path program = platform::ToPath(program_);
  // A name with a "/" is a path and is tested as it stands; PATH is not searched for it.
  if (program_.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? 0 : ENOENT;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  // Takes one folder off the front per turn: "/usr/bin:/bin" is tried as "/usr/bin", then as
  // "/bin", and the missing colon then empties dirs and ends the loop. Empty parts are passed
  // over, so the current folder is not searched on their account. An unset PATH gives ENOENT.
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string dir(dirs.substr(0, colon));
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return 0;
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
  }
  return ENOENT;
}

// Each text is an argument of its own, so blanks, quotes and line breaks in it need no escaping.
// Recipient and copy are left out when empty, as for the "Project" kind, while subject and body
// are passed even when empty.
std::vector<std::string> XdgEmailComposer::Arguments(const MailMessage& message) {
  // The program's texts: the start hands them over in UTF-8.
  std::vector<std::string> args{"--utf8"};
  if (!message.CC.empty()) args.insert(args.end(), {"--cc", message.CC});
  args.insert(args.end(), {"--subject", message.Subject, "--body", message.Body});
  // A relative path is resolved against our current folder now, so that the started program need
  // not share that folder.
  for (const auto& file : message.Attachments)
    args.insert(args.end(), {"--attach", platform::FromPath(fs::absolute(platform::ToPath(file)))});
  if (!message.To.empty()) args.push_back(message.To);
  return args;
}

// True says only that the start succeeded, not that the user sent the message.
bool XdgEmailComposer::Show(const MailMessage& message) { return start_(program_, Arguments(message)); }

std::string XdgEmailComposer::Requirement() const {
  return program_ + " (package xdg-utils) and a mail program set up on the desktop";
}

namespace CommonFunctions {

namespace {

// A new folder of the user's own for the archives of one message; the mail program reads them
// after we have returned, so they are left there.
void TellMailMissing(Prompter& prompter, const MailComposer& mail) {
  // Used both when Open finds no program and when Show cannot start it, so the words have to fit
  // both cases.
  prompter.tell("Sending a project by e-mail needs " + mail.Requirement() + "." + std::string(kCrLf) +
                    "The mail program could not be started.",
                "Send", PromptIcon::Exclamation);
}

std::string newArchiveFolder() {
  std::string pattern = (mWorkspace::UserTempFolder() / "mail-XXXXXX").native();
  // mkdtemp writes the name it chose over the X's in pattern, which therefore has to be a writable
  // string and is read only afterwards. The folder it makes is open to its owner alone.
  if (!::mkdtemp(pattern.data())) throw VB::Error(75);
  return platform::FromPath(fs::path(pattern));
}

// The file of the name in the folder, letter case ignored.
std::optional<fs::path> fileIgnoringCase(const fs::path& folder, std::string_view name) {
  const auto found = mWorkspace::FindFileIgnoringCase(folder, name);
  if (!found) return std::nullopt;
  return folder / platform::ToPath(*found);
}

}  // namespace

void AttachPrjFiles(Prompter& prompter, MailMessage& message, std::string_view workspaceFolder,
                    std::string_view prjName) {
  const fs::path folder = platform::ToPath(workspaceFolder);
  std::error_code ec;
  // The files carry the escaped name, so the raw project name would not find them. When the folder
  // cannot be read, the user is told and the message stays unchanged.
  const auto files = mWorkspace::BaseNameFiles(folder, MRegistry::EscapePrjName(prjName), &ec);
  if (ec) {
    prompter.tell(VB::Error(76).description());
    return;
  }
  for (const auto& file : files) message.Attachments.push_back(platform::FromPath(folder / platform::ToPath(file)));
}

void AttacheAntennaUserDB(frmPelmora& win, MailMessage& message, std::string_view tableTitle,
                          std::string_view dbFolder) {
  try {
    Workbook& book = win.bvGenTbls;
    const std::int32_t sheet = FindTblInWBook(book, tableTitle);
    // A workbook without this table is no error; nothing is attached for it.
    if (sheet < 1) return;
    // The sheet is selected before the loop because FixedRows and MaxRow are asked without naming
    // one. Rows count from 1, and the fixed heading rows are skipped.
    book.SetSheet(sheet);
    for (std::int32_t row = book.FixedRows() + 1; row <= book.MaxRow(); ++row) {
      if (mWorkspace::IsCommentedRow(book, sheet, row, false) || EmptyLineBV(book, sheet, row)) continue;
      const std::string file = FileFunctions::CleanString(book.TextSRC(sheet, row, 3), false) + ".txt";
      const std::string found = FileFunctions::LocateFileInFolder(win.prompter(), dbFolder, file);
      // An entry whose file is not found comes back blank and is passed over, so the other rows
      // are still attached.
      if (!VB::Trim(found).empty()) message.Attachments.push_back(found);
    }
  } catch (const std::exception& e) {
    ShowStandardError(win.prompter(), e, "AttacheAntennaUserDB", CodeUnit::Module, "CommonFunctions");
  }
}

void AttacheGuyTxDB(Prompter& prompter, MailMessage& message, std::string_view UserAppDir,
                    const std::string& archiveFolder) {
  try {
    const fs::path dir = platform::ToPath(UserAppDir);
    std::vector<ArchiveMember> members;
    // Names are matched in any letter case, but the archive entry keeps the spelling found on
    // disk. A missing database is left out; when none is there, the empty list makes no archive
    // and the user sees the message instead.
    for (const char* name : {"guyinfoi.db", "guyinfom.db", "TxlineI.db", "Txlinem.db"})
      if (const auto file = fileIgnoringCase(dir, name)) members.push_back({*file, file->filename().string()});
    const fs::path archive = platform::ToPath(archiveFolder) / "DB.zip";
    if (const std::string why = MakeZipArchive(archive, members); !why.empty()) {
      prompter.tell(why);
      return;
    }
    message.Attachments.push_back(platform::FromPath(archive));
  } catch (const std::exception& e) {
    ShowStandardError(prompter, e, "AttacheGuyTxDB", CodeUnit::Module, "CommonFunctions");
  }
}

void SendProjectByEmail(Prompter& prompter, MailComposer& mail, const MailFolders& folders, frmPelmora* win,
                        std::string_view kind, std::string_view workspaceFolder, std::string_view prjName,
                        const SupportAddresses& support) {
  // Asked before any folder or archive is made, so nothing is left behind when no mail can be
  // composed.
  if (mail.Open() != 0) {
    TellMailMissing(prompter, mail);
    return;
  }
  MailMessage message;
  if (kind == "Help") {
    message.To = support.To;
    message.CC = support.CC;
  } else if (kind != "Project") {
    return;
  }
  message.Subject = kMailSubject;
  message.Body = kMailBody;
  // Each step goes on after a failure of the one before; the message shows what was attached.
  try {
    // A failure here is swallowed, so the message is still shown with whatever else could be
    // attached.
    AttachPrjFiles(prompter, message, workspaceFolder, prjName);
  } catch (const std::exception&) {
  }
  if (win) {
    AttacheAntennaUserDB(*win, message, "ANTENNAS", folders.UserAntennaDBDir);
    AttacheAntennaUserDB(*win, message, "ANTENNA MOUNTS", folders.UserAntMountDBDir);
  }
  std::string archiveFolder;
  // Without this folder neither archive can be made; the name stays empty, both are skipped and
  // the message is still shown.
  try {
    archiveFolder = newArchiveFolder();
  } catch (const std::exception& e) {
    prompter.tell(ErrorOf(e).description());
  }
  if (!archiveFolder.empty()) {
    AttacheGuyTxDB(prompter, message, folders.UserAppDir, archiveFolder);
    // The pictures folder is named by the escaped name, as the pictures index names it; its
    // entries keep the folder's name, so that unpacking in a workspace puts them back in it.
    const std::string pictures = MRegistry::EscapePrjName(prjName) + "_pic";
    const fs::path picturesFolder = platform::ToPath(workspaceFolder) / platform::ToPath(pictures);
    std::error_code ec;
    // With ec a missing folder gives false instead of throwing, so a project without pictures gets
    // no archive and no notice.
    if (fs::is_directory(picturesFolder, ec)) {
      const fs::path archive = platform::ToPath(archiveFolder) / platform::ToPath(pictures + ".zip");
      // For the escaped name "Mast1" the entries are "Mast1_pic/" plus the file name, in
      // "Mast1_pic.zip".
      const std::string why = MakeZipArchive(archive, FolderMembers(picturesFolder, pictures + "/"));
      if (why.empty()) {
        message.Attachments.push_back(platform::FromPath(archive));

        // The note is added only once the archive is attached, so the body does not speak of a
        // file that is not there.
        message.Body = std::string(kMailBody) + std::string(kCrLf) + "The attached " + pictures + ".zip " +
                       " includes project pictures and has to be unzipped to the project Workspace.";
      } else {
        prompter.tell(why);
      }
    }
    // remove deletes a folder only when it is empty and otherwise just sets ec. remove_all would
    // take the archives away before the mail program has read them.
    fs::remove(platform::ToPath(archiveFolder), ec);  // only when no archive was made in it
  }
  if (!mail.Show(message)) TellMailMissing(prompter, mail);
}

void SendPrjWindowByEmail(Prompter& prompter, MailComposer& mail, const MailFolders& folders, frmPelmora& win,
                          std::string_view kind, std::string_view CurWorkSpace, const SupportAddresses& support) {
  // A window with its own folder wins over the current workspace, so the files sent are those of
  // the project shown in it.
  const std::string folder = win.PrjWorkspace.empty() ? std::string(CurWorkSpace) : win.PrjWorkspace;
  SendProjectByEmail(prompter, mail, folders, &win, kind, folder, win.prjName, support);
}

}  // namespace CommonFunctions
