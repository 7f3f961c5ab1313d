#include "scripted_prompter.h"
#include "tower_model.h"
#include "tx_line_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TxLineDB, TenSidedPrismOfTheLinesDiameter) {
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  struct Case { const char* units; float dh, dv, radius; };
  for (Case c : {Case{"I", 1.98f, 0, 0.0825f}, Case{"M", 50, 0, 0.025f}, Case{"I", 0, 3, 0.125f},
                 Case{"I", 2, 1, 1 / 12.0f}, Case{"I", 0, 0, 0}}) {
    clsTxLineDB entry;
    entry.units = c.units;
    entry.DH = c.dh;
    entry.DV = c.dv;
    std::vector<Face3D> faces(3);
    entry.getcoordinates(model, 10, faces);
    ASSERT_EQ(faces.size(), 10u);
    EXPECT_NEAR(faces[0].edges[0].p1.x, c.radius, 1e-6) << c.units << c.dh;
    EXPECT_NEAR(faces[0].edges[0].p1.y, 0, 1e-6);
    for (const Face3D& f : faces) {
      ASSERT_EQ(f.edges.size(), 4u);
      for (const Line3D& e : f.edges) {
        EXPECT_NEAR(std::hypot(e.p1.x, e.p1.y), c.radius, 1e-6);
        EXPECT_EQ(std::fabs(e.p1.z), 5);
      }
    }
    // The ring closes: the last face ends where the first began.
    EXPECT_NEAR(faces[9].edges[2].p2.x, faces[0].edges[0].p1.x, 1e-6);
  }
}

TEST(TxLinesCluster, SpacingsInTheLengthUnitAndRow) {
  struct Case { const char* units; float cc, want; };
  for (Case c : {Case{"I", 6, 0.5f}, Case{" I ", 6, 0.5f}, Case{"M", 150, 0.15f},
                 Case{"i", 6, 0.006f}}) {
    clsTxLinesCluster cluster;
    cluster.units = c.units;
    cluster.rectnormcc = cluster.recttangcc = cluster.circradius = c.cc;
    EXPECT_FLOAT_EQ(cluster.GetNormCC(), c.want) << c.units;
    EXPECT_FLOAT_EQ(cluster.GetTangCC(), c.want) << c.units;
    EXPECT_FLOAT_EQ(cluster.GetRadius(), c.want) << c.units;
  }
  clsTxLinesCluster cluster;
  cluster.clustid = 3;
  cluster.txtype = "LDF4";
  cluster.circnumoflines = 4;
  cluster.circradius = 2.5f;
  EXPECT_EQ(cluster.ToString(nullptr), "3,LDF4,4,2.5,0,0,0,0 // ");
  EXPECT_EQ(cluster.ToStringTitle(nullptr), "TRANSMISSION LINE CLUSTERS");
}

}  // namespace
