/*
 * Registers windows in an OpenPrjWindows list, removes some and looks the rest up by project name.
 * The list holds plain pointers, so the windows on the test's stack must outlive it.
 */
#include "open_windows.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenPrjForms, RemovingTheMiddleWindowKeepsTheOrder) {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora a(prompter, catalogue), b(prompter, catalogue), c(prompter, catalogue), d(prompter, catalogue);
  a.prjName = "Alpha";
  b.prjName = "Beta";
  c.prjName = "Gamma";
  OpenPrjWindows open;
  for (frmPelmora* w : {&a, &b, &c}) EXPECT_TRUE(MRegistry::AddOpenPrjForm(open, *w));
  EXPECT_TRUE(MRegistry::RemoveOpenPrjForm(open, b));
  EXPECT_EQ(open.OpenPrjForms, (std::vector<frmPelmora*>{&a, &c}));
  EXPECT_FALSE(MRegistry::RemoveOpenPrjForm(open, b));
  // d was never added, so removing it fails just as removing b twice does.
  EXPECT_FALSE(MRegistry::RemoveOpenPrjForm(open, d));
  EXPECT_EQ(open.OpenPrjForms.size(), 2u);

  // Positions are zero-based and close up: Gamma stood at 2 and moves to 1 once Beta is gone.
  EXPECT_EQ(MRegistry::FindOpenPrjForm(open, "Gamma"), 1);
  EXPECT_EQ(MRegistry::FindOpenPrjForm(open, "gamma"), -1);  // letter case counts
  EXPECT_EQ(MRegistry::FindOpenPrjForm(open, "Beta"), -1);
  frmPelmora* activated = nullptr;
  EXPECT_EQ(MRegistry::FindOpenPrjForm(open, "Alpha", [&](frmPelmora& w) { activated = &w; }), 0);
  EXPECT_EQ(activated, &a);
}

}  // namespace
