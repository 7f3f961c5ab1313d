#include "ladrix_test/reference_folder.h"

namespace ladrix_test {

namespace {
constexpr std::string_view kDatabases[] = {"TxLineI.db", "TxLineM.db", "GuyinfoI.db", "GuyinfoM.db"};
constexpr std::string_view kHeaders[] = {
    "PelmopoI.hed",    "PelmopoM.hed",    "PelmousI.hed",   "PelmousM.hed",   "PelmorgI.hed",    "PelmorgM.hed",
    "PelmocpI.hed",    "PelmocpM.hed",    "PelmocaI.hed",   "PelmocaM.hed",   "PelmoauI.hed",    "PelmoauM.hed",
    "PelmoisI.hed",    "PelmoisM.hed",    "pelmoca12pi.hed", "pelmoca12pm.hed", "pelmoca12i.hed", "pelmoca12m.hed",
    "pelmoaunzi.hed",  "pelmoaunzm.hed"};
}  // namespace

ReferenceFolder::ReferenceFolder(bool withDatabases, bool withHeaders) {
  if (withDatabases)
    for (auto name : kDatabases) dir_.write(name);
  if (withHeaders)
    for (auto name : kHeaders) dir_.write(name);
}

}  // namespace ladrix_test
