// E-mailing a project: a message in the user's mail program with the project's files, the user
// database entries its antenna tables name, an archive of the guy and transmission-line
// databases and an archive of the project's pictures attached; the user edits and sends it there.
#pragma once

#include "prompter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

// The message as composed: the texts, and the attachments as full paths, in order.
struct MailMessage {
  std::string To, CC, Subject, Body;
  std::vector<std::string> Attachments;
};

// The mail program that shows a composed message. It may read the attachments after Show has
// returned, so they must stay where they are.
class MailComposer {
public:
  virtual ~MailComposer() = default;
  // 0 when a message can be composed, else an error number (the mail program is missing).
  virtual int Open() = 0;
  // The message shown for editing and sending, without waiting; false when it could not be.
  virtual bool Show(const MailMessage& message) = 0;
  // What sending needs on this computer, in the user's words (told when it is missing).
  virtual std::string Requirement() const = 0;
};

// The desktop's mail program through xdg-email, started with an argument list (no shell).
class XdgEmailComposer : public MailComposer {
public:
  using Starter = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
  // By default the program is started detached and the program is looked for on PATH.
  explicit XdgEmailComposer(Starter start = {}, std::string program = "xdg-email");
  int Open() override;
  bool Show(const MailMessage& message) override;
  std::string Requirement() const override;
  // The arguments of a message: the texts in UTF-8 with "--utf8", "--cc", "--subject", "--body",
  // one "--attach" per file, and the address last.
  static std::vector<std::string> Arguments(const MailMessage& message);

private:
  Starter start_;
  std::string program_;
};

namespace CommonFunctions {

// The folders the attachments come from.
struct MailFolders {
  std::string UserAppDir;
  std::string UserAntennaDBDir;
  std::string UserAntMountDBDir;
};

// The maker's support addresses of the "Help" kind.
struct SupportAddresses {
  std::string To = "support@torvaleer.example";
  std::string CC = "engineering@torvaleer.example";
};

inline constexpr std::string_view kMailSubject = "TORVALE project files";
inline constexpr std::string_view kMailBody = "Attached are the TORVALE project files.";

// Composes and shows the message of a kind, "Project" (no recipients) or "Help" (the support
// addresses); another kind shows nothing. Without a project window no database entries are
// attached. The archives are made in a new folder of the user's own in the temporary folder and
// left there for the mail program.
void SendProjectByEmail(Prompter& prompter, MailComposer& mail, const MailFolders& folders, frmPelmora* win,
                        std::string_view kind, std::string_view workspaceFolder, std::string_view prjName,
                        const SupportAddresses& support = {});

// The main window's Send and its report to the maker ("Help"): the window's project from the
// window's own folder (the current workspace for a window without one).
void SendPrjWindowByEmail(Prompter& prompter, MailComposer& mail, const MailFolders& folders, frmPelmora& win,
                          std::string_view kind, std::string_view CurWorkSpace, const SupportAddresses& support = {});

// The project's own files (escaped name, a dot and one extension), in name order.
void AttachPrjFiles(Prompter& prompter, MailMessage& message, std::string_view workspaceFolder,
                    std::string_view prjName);

// The user database entry file (column 3, cleaned, + ".txt", in a group folder of the database
// folder) of every live row of the table of the project-wide workbook.
void AttacheAntennaUserDB(frmPelmora& win, MailMessage& message, std::string_view tableTitle,
                          std::string_view dbFolder);

// "DB.zip" of the guy and transmission-line databases of the user application folder, made in the
// archive folder and attached; a failure shows the archive library's message.
void AttacheGuyTxDB(Prompter& prompter, MailMessage& message, std::string_view UserAppDir,
                    const std::string& archiveFolder);

}  // namespace CommonFunctions
