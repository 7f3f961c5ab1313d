// A guyed mast in a workspace whose path is longer than 255 characters: typed, saved with the
// menu, backed up by the autosave's tick, closed and opened again from the project manager with
// what was typed; nothing is told on the way.
#include "guyed_mast.h"

#include "autosave.h"

#include <QTimer>

namespace fs = std::filesystem;

TEST(LongPathsJourney, AMastInADeepWorkspaceSavesAutosavesAndOpensAgain) {
  Journey j;
  const fs::path workspace = j.root() / std::string(120, 'a') / std::string(120, 'b') / std::string(120, 'c');
  ASSERT_GT(workspace.string().size(), 360u);
  frmPelmora* win = NewGuyedMast(j, workspace, "Mast L");
  ASSERT_NE(win, nullptr);
  std::vector<TypedRow> rows = GuyedMastRows();
  TypeRows(j, *win, rows);
  const std::size_t mark = j.Mark();
  j.RunMenu("mnuFileSave");
  EXPECT_TRUE(win->Flags.WasSaved);
  EXPECT_TRUE(fs::is_regular_file(workspace / "Mast L.KRX"));

  // The tick, made due at once, writes a dated copy into the folder named after the project.
  const fs::path copies = workspace / "Mast L";
  const auto copyCount = [&] {
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(copies, ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  };
  QTimer* tick = j.AutoSaveTick();
  ASSERT_NE(tick, nullptr);
  tick->setInterval(0);
  EXPECT_TRUE(Journey::WaitUntil([&] { return copyCount() == 1; })) << "no autosave copy";
  tick->setInterval(AutoSaveTimer::Interval);

  frmPelmora* again = j.CloseAndOpenAgain("Mast L");
  ASSERT_NE(again, nullptr);
  for (const TypedRow& row : rows) {
    j.PickNode(*again, row.node, row.under);
    WorkbookView* grid = j.ShownGrid(*again);
    ASSERT_NE(grid, nullptr) << row.node.toStdString();
    for (std::size_t c = 0; c < row.cells.size(); ++c)
      EXPECT_EQ(Journey::CellText(*grid, Journey::FirstDataRow(*grid), row.cells[c].first), row.shown[c])
          << row.node.toStdString() << " column " << row.cells[c].first;
  }
  EXPECT_EQ(j.ToldSince(mark), std::vector<std::string>{});
}
