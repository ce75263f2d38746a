#include "FrameRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>

namespace app {

QRect ApplyMinimumFrameSize(QRect r)
{
    // setWidth/setHeight keep the top-left corner: the right and bottom edges move.
    if (r.width() < kMinFrameWidth)
        r.setWidth(kMinFrameWidth);
    if (r.height() < kMinFrameHeight)
        r.setHeight(kMinFrameHeight);
    return r;
}

QRect PagePlacement(QSize viewWindow)
{
    // The view rectangle is the window less 2 pixels on every side; the page
    // is that plus 3, which hides the page's own border under the view's edge.
    const int width = viewWindow.width() - 4 + 3;
    const int height = viewWindow.height() - 4 + 3;
    return QRect(-2, -2, std::max(width, 0), std::max(height, 0));
}

int StartPictureTop(QSize viewWindow, int pictureHeight)
{
    return (viewWindow.height() - 4 - pictureHeight) / 2;
}

int PrintPageCount(int printMode, int pointCount)
{
    if (printMode == 0)
        return 1;
    return std::max(pointCount, 0) / (2 * RowsPerColumn) + 1;
}

std::string FolderOf(const std::string& programPath)
{
    const auto cut = programPath.find_last_of('/');
    return cut == std::string::npos ? std::string() : programPath.substr(0, cut + 1);
}

std::string GetAppDirectory()
{
    return FolderOf(QCoreApplication::applicationFilePath().toLocal8Bit().toStdString());
}

std::string DefaultToolPath(const std::string& programFolder) { return programFolder + "Kestrion"; }

std::string WidenExecutablePatterns(const std::string& filter)
{
    // Fields alternate label|patterns|label|patterns|...; only pattern fields change.
    std::string out;
    std::size_t start = 0;
    int field = 0;
    while (start <= filter.size()) {
        const auto bar = filter.find('|', start);
        std::string piece = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (field % 2 == 1 && !piece.empty()) {
            std::string lower = piece;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                [](unsigned char c) { return char(std::tolower(c)); });
            if (lower.find("*.exe") != std::string::npos)
                piece += ";*";
        }
        out += piece;
        if (bar == std::string::npos)
            break;
        out += '|';
        start = bar + 1;
        ++field;
    }
    return out;
}

} // namespace app
