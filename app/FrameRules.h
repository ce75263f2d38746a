// Window-free rules of Galvora's frame and view: sizes, placements, page
// counts and the data exchange tool's path. The frame and the view apply
// them; tests check them without a window.
#pragma once

#include <QRect>
#include <QSize>
#include <string>
#include <vector>

namespace app {

constexpr int kMinFrameWidth = 850;
constexpr int kMinFrameHeight = 610;
// Points in one column of a printed data sheet; a sheet holds two columns.
constexpr int RowsPerColumn = 23;
// The bar column of the splitter.
constexpr int kBarColumnWidth = 168;
constexpr int kViewColumnWidth = 360;

// A proposed frame rectangle made at least 850 x 610: a too small one grows
// at its right and bottom edges, whichever edge is being dragged.
QRect ApplyMinimumFrameSize(QRect proposed);

// Where a page goes in the view, in the view's client coordinates, for a
// view whose window (static edge included) is `viewWindow`: at (-2, -2),
// one pixel smaller than the window in each direction.
QRect PagePlacement(QSize viewWindow);

// Top of the start picture: centred vertically in the view's window made
// smaller by 2 pixels on each side (integer division toward zero).
int StartPictureTop(QSize viewWindow, int pictureHeight);

// Pages to print: 1 for the chart (mode 0); for the data sheets (mode 1)
// points / (2 * RowsPerColumn) + 1. Negative counts count as 0.
int PrintPageCount(int printMode, int pointCount);

// The program's folder with its trailing separator; "" when `programPath`
// holds no separator.
std::string FolderOf(const std::string& programPath);

// The running program's folder with its trailing separator (FolderOf the
// program's full path).
std::string GetAppDirectory();

// Where the data exchange tool is looked for when the profile holds no path:
// this program's folder followed by the tool's program name.
std::string DefaultToolPath(const std::string& programFolder);

// An open-file filter whose "*.exe" patterns also show extension-less files,
// so that programs of this platform can be chosen. Labels stay as they are.
std::string WidenExecutablePatterns(const std::string& filter);

} // namespace app
