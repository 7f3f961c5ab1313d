// A project named when the program starts: it opens without the project manager of the start, so
// no workspace is current. What its commands write goes beside the project: the drawing
// information and the resistances results.
#include "guyed_mast.h"

#include "otn_editor_view.h"
#include "resis_progress_view.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace fs = std::filesystem;

namespace {

// A folder of the test's own, outside any journey's (a journey's goes with it).
class KeptFolder {
public:
  KeptFolder() {
    std::string pattern = (fs::temp_directory_path() / "torvaleer_kept_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~KeptFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

// A guyed mast with its materials, made and saved by one run of the program; its project file
// copied into the folder.
fs::path SavedMast(const fs::path& folder, const QString& name) {
  Journey j;
  frmPelmora* made = TypedGuyedMast(j, name);
  if (!made) return {};
  std::vector<TypedRow> materials = {
      {"LATTICE MAST MATERIALS", {}, {{1, "0"}, {2, "20"}, {3, "1"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}}},
      {"MATERIAL TYPES", {}, {{1, "SR2"}, {2, "1"}, {3, "1"}, {5, "2"}}},
      {"MATERIAL PROPERTIES", {}, {{1, "1"}, {2, "29000"}, {3, "490"}, {4, "65"}, {5, "50"}}},
      {"DISCRETE APPURTENANCES", {}, {{2, "1"}}},
  };
  TypeRows(j, *made, materials);
  j.RunMenu("mnuFileSave");
  const fs::path file = j.root() / "Masts" / (name.toStdString() + ".KRX");
  if (!fs::exists(file)) return {};
  fs::copy_file(file, folder / file.filename());
  return folder / file.filename();
}

// The project's window once it is up.
frmPelmora* WindowOf(Journey& j) {
  if (!j.StepsDone()) ADD_FAILURE() << ::testing::PrintToString(j.StepsLeft());
  Journey::WaitUntil([&j] { return j.Active() != nullptr; });
  return j.Active();
}

TEST(StartedWithProjectJourney, CommandsWriteBesideTheProject) {
  KeptFolder kept;
  const fs::path project = SavedMast(kept.path(), "Mast W");
  ASSERT_FALSE(project.empty()) << "the mast was not saved";

  Journey j("TORVALEER", {}, project);
  frmPelmora* win = WindowOf(j);
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(j.main().CurWorkSpace.empty());

  // Tower Drawing Information: saved, and read again from the same file.
  j.WhenModal<frmOTNView>(
      [](frmOTNView& editor) {
        QTest::keyClicks(editor.txtPI(0), "T-7");
        QTest::mouseClick(Journey::ButtonOf(editor, "Save"), Qt::LeftButton);
        QTest::mouseClick(Journey::ButtonOf(editor, "Exit"), Qt::LeftButton);
      },
      "the drawing information typed and saved");
  std::size_t mark = j.Mark();
  j.RunMenu("mnuOTN");
  ASSERT_TRUE(j.StepsDone());
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{"Data is saved successfully."});
  EXPECT_TRUE(fs::exists(kept.path() / "Mast W.OTN"));
  j.WhenModal<frmOTNView>(
      [](frmOTNView& editor) {
        EXPECT_EQ(editor.txtPI(0)->text(), "T-7");
        QTest::keyClick(&editor, Qt::Key_Escape);
      },
      "the drawing information again");
  j.RunMenu("mnuOTN");
  ASSERT_TRUE(j.StepsDone());

  // Calculate Resistances: the run completes and its results file lies beside the project.
  QToolButton* button = Journey::ToolbarButton(j.view(), "Resistances");
  ASSERT_NE(button, nullptr);
  mark = j.Mark();
  QTest::mouseClick(button, Qt::LeftButton);
  // The messages window has no meta-object of its own: found among the dialogs by its type.
  dlgResisProgressView* dialog = nullptr;
  for (QDialog* d : j.view().findChildren<QDialog*>())
    if (auto* found = dynamic_cast<dlgResisProgressView*>(d)) dialog = found;
  ASSERT_NE(dialog, nullptr) << ::testing::PrintToString(j.ToldSince(mark));
  EXPECT_TRUE(dialog->completeLabel()->isVisible()) << ::testing::PrintToString(j.ToldSince(mark));
  EXPECT_TRUE(fs::exists(kept.path() / "Mast W_resistances.csv"));
  QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
}

}  // namespace

