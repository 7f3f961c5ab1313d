// Draws the pages of a sheet print-out (sheet_printout.h) on a printer or a PDF file.
#pragma once

class QPagedPaintDevice;
class Workbook;
struct PageSetup;

// The workbook's shown sheet, page by page, with the header and footer of the setup. False when the
// device could not be painted on.
bool PrintSheetPages(QPagedPaintDevice& device, int resolution, const Workbook& sheet, const PageSetup& setup);
