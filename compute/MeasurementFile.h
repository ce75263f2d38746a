// The measurement file (.obs, also read from .txt): blocks of a header line
// ">>chainage-as-name,chainage,source" followed by point lines
// "name,x',y'[,further fields]". x' and y' carry a fixed factor per axis:
// the writer multiplies, the reader divides. Also the section names made from
// chainages and the building of the current measured section from its lines.
// No window needed: the page shows what these functions leave in the model.
#pragma once

#include "ComputeModel.h"

#include <QString>
#include <string>
#include <string_view>

class QIODevice;

namespace compute {

// The per-axis factors of the coordinates on disk (x' = X * factor).
inline constexpr double kMeasureXFactor = -1.0;
inline constexpr double kMeasureYFactor = 1.0;

// Points kept per measured section; lines beyond are not stored.
inline constexpr int kMaxSectionPoints = 10000;

// Section name of a chainage in metres: "K%d+" with the kilometre when it is
// not 0, then the metres "%.2f" ("12005.5" -> "K12+5.50", 125.5 -> "125.50",
// 1000 -> "K1+0.00", -1500.25 -> "K-1+-500.25").
std::string FormatChainage(double metres);

// What the reading of one file of an import left out or found.
struct MeasurementFileNotes {
    int notPoints = 0; // lines that are no point (no name, or no x and y numbers)
    int firstNotPoint = 0; // 1-based line of the first of them
    int beforeHeader = 0; // lines before the import's first header: no section holds them
    int firstBeforeHeader = 0; // 1-based line of the first of them
    int headers = 0; // section headers in the file
    int points = 0; // point lines stored from the file (in any section)
};

// What one measurement import met besides its sections; it runs on across
// all files of one import.
struct MeasurementImport {
    int currentSlot = -1; // slot of the last header stored; -1 before the first
    bool droppingBlock = false; // the last header found no free slot
    bool formatError = false; // a header with fewer than three fields ended the import
    MeasurementFileNotes file; // of the file read last
    bool sectionsDropped = false; // headers beyond the last slot
    bool pointsDropped = false; // point lines beyond kMaxSectionPoints in a section
    int stopLine = 0; // the header line of the format error (1-based, in its file)
    int unreadLines = 0; // lines of that file after it; 0 when none holds text
};

// Starts a measurement import: no section selected, every slot's lines and
// the section count emptied. The current points and results stay.
void BeginMeasurementImport(ComputeModel& model);

// Reads one measurement file's lines into the model's slots, continuing after
// the sections already read by this import. A header takes the next slot
// (its name FormatChainage of field 0 without its leading '>', its chainage
// field 1) and sets SourceText to field 2; a header with fewer than three
// fields stores its name, sets import.formatError and stops the reading.
// Line ends LF, CR LF and CR CR LF are removed (CR alone in a file without
// LF); a leading UTF-8 byte-order mark is skipped; blank lines are passed
// over. A line that is no point (see IsPointRecord: a Ctrl-Z, a note, a
// name without two numbers) is never stored, so it never becomes a point at
// 0. Lines before the first header, headers beyond the last slot (with their
// lines) and point lines beyond kMaxSectionPoints are not stored either;
// `import` records each, import.file for this file alone (emptied first).
// Returns false when import.formatError is set.
bool ReadMeasurementBytes(std::string_view bytes, ComputeModel& model, MeasurementImport& import);

// The same for the named file; false when it cannot be read (nothing changes
// then, *error names the file and the reason) or the reading met a format
// error (see import.formatError).
bool ReadMeasurementFile(
    const QString& path, ComputeModel& model, MeasurementImport& import, QString* error = nullptr);

// Makes slot `section` the current measured section: its lines, without the
// file factors, become PointRows ("%.4f" texts), PointNames, MeasuredX and
// MeasuredY in clockwise order (see ClockwiseOrder), the feet and deviations
// are emptied, BottomHeight becomes +infinity and SelectedMeasured the slot.
// A slot outside the sections read only sets SelectedMeasured to -1.
void LoadMeasuredSection(ComputeModel& model, int section);

// The first header field that Save As writes for a section, so that reading
// the file again gives back the section's name (when the name is a chainage
// text as FormatChainage makes it) and otherwise its chainage.
std::string HeaderChainageField(const std::string& name, double chainage);

// The current measured section as a one-block measurement file, CR LF line
// ends: the header of slot SelectedMeasured (no name and chainage 0 when none
// is selected), then one "%s,%.4f,%.4f" line per point row, the shown X and
// Y times the file factors.
std::string FormatMeasurementFile(const ComputeModel& model);

// Writes FormatMeasurementFile to the device, or to the named file through
// the safe save (an existing file stays as it was on failure). False with
// *error naming the file when a write failed.
bool WriteMeasurement(QIODevice& device, const ComputeModel& model);
bool WriteMeasurementFile(const QString& path, const ComputeModel& model, QString* error = nullptr);

// The path Save As writes to: as typed, with ".obs" appended unless it
// already ends in ".obs" in any letter case.
std::string MeasurementSavePath(const std::string& typed);

} // namespace compute
