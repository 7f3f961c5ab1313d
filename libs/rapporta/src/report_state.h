// The state of one inspection report: what the report class's properties set, and what the RTF
// writer keeps from opening the report file to closing it.
#pragma once

#include "inspection_store.h"
#include "report_text.h"
#include "style_sheet.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A font of the document: its name in the font table, its size in half-points.
struct ReportFont {
  std::string Name = "Times New Roman";
  int16_t Size = 20;
};

struct ReportState {
  std::string ProjectUnits = "I";
  std::string BRVProjectFilePath;
  bool isBalanceedTensions = false;
  std::string ReportFileName = "InspectionReport";
  std::string WorkspaceDirectory;
  std::string BrevantholeAppPath;
  ReportFont TableHeaderFont, TableTitleFont, TableDataFont, FreeTextFont;
  std::string OrlistanImageFolderPath;
  std::vector<int16_t> ReportTableIds{0};

  // Opens the finished report in the user's viewer.
  std::function<void(const std::string& path)> OpenReport;

  // ---- kept by the writer from OpenRTFfile to CloseRTFfile ----
  std::ofstream File;  // the report's new text, beside the report until it is complete
  std::string FilePath, PartialPath;
  std::unique_ptr<clsStyleCollection> Styles;
  LadrixCStore Store;
  bool StoreOpen = false;
  int32_t WhiteColorIndex = modCommon::ColorIndexOf(0xFFFFFF);
  float DesignTemp = 0;  // read by each table for its headings
};
