#include "user_folder_setup.h"

#include "file_system.h"
#include "file_test.h"
#include "ladrix/file_names.h"

#include <system_error>

namespace fs = std::filesystem;

namespace UserFolderSetup {

namespace {

// The folder holds the file under that name in some letter case: a second copy beside it would
// leave two files that readers of either case could take.
bool HeldInAnyCase(const fs::path& file) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(file.parent_path() / ladrix::FindIgnoringCase(file.parent_path(),
                                                                                     file.filename().string()),
                                       ec));
}

class Installer {
public:
  explicit Installer(std::vector<std::string>& failed) : failed_(failed) {}

  // Made for the user alone (0700), as every folder above it that is missing.
  void folder(const fs::path& path) {
    std::error_code ec;
    if (!platform::MakePrivateFolders(path, ec)) failed_.push_back(platform::FromPath(path));
  }
  // Each file of the tree copied where it is missing, or always where the copy is to be refreshed.
  void tree(const fs::path& from, const fs::path& to, bool refresh) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return;
    folder(to);
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path target = to / fs::relative(it->path(), from, ec);
      if (it->is_directory(ec)) folder(target);
      else if (it->is_regular_file(ec)) file(it->path(), target, refresh);
    }
    if (ec) failed_.push_back(platform::FromPath(to));
  }
  void file(const fs::path& from, const fs::path& to, bool refresh) {
    std::error_code ec;
    if (!refresh && HeldInAnyCase(to)) return;
    fs::copy_file(from, to, refresh ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing, ec);
    if (ec) failed_.push_back(platform::FromPath(to));
  }

private:
  std::vector<std::string>& failed_;
};

bool EmptyOrMissing(const fs::path& folder) {
  std::error_code ec;
  return !fs::exists(folder, ec) || fs::is_empty(folder, ec);
}

}  // namespace

std::vector<std::string> Install(const fs::path& programDir, const fs::path& userDir, bool named) {
  std::vector<std::string> failed;
  Installer in(failed);
  in.folder(userDir);
  // The program's own user folder of an earlier run, made with the umask, becomes the user's alone:
  // other users of the machine read neither the settings nor the databases below it. A folder the
  // user named keeps the rights the user gave it.
  if (!named && !platform::KeepFolderPrivate(userDir)) failed.push_back(platform::FromPath(userDir));
  for (const char* edition : kEditionFolders) {
    in.folder(userDir / edition);
    in.tree(programDir / "Help", userDir / edition / "Help", true);
  }
  for (const char* own : {"UserAntennasDB", "UserAntennaMountsDB"}) in.folder(userDir / own);
  // The program's antenna databases: a copy with entries is the user's (the update replaces it).
  for (const char* db : {"AntennasDB", "AntennaMountsDB"}) {
    if (EmptyOrMissing(userDir / db)) in.tree(programDir / db, userDir / db, false);
    in.folder(userDir / db);
  }
  std::error_code ec;
  for (fs::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if ((ext == ".db" || ext == ".def" || it->path().filename() == "logohalf.bmp") && it->is_regular_file(ec))
      in.file(it->path(), userDir / it->path().filename(), false);
  }
  return failed;
}

}  // namespace UserFolderSetup
