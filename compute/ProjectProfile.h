// The profile section `Project`: the project texts and the chart scale that
// the "Print Setting" dialog stores on OK and the printed pages and exports
// read each time they run.
#pragma once

#include <string>

namespace compute {

struct ProjectProfile {
    static constexpr const char* kSection = "Project";

    // Stored as typed; empty when missing.
    std::string Name;
    std::string Unit; // company
    std::string Class; // rock type
    std::string Type; // supporting
    std::string Surveyor;
    std::string Comment;
    std::string Time; // free text; the dialog proposes the local time
    std::string CheckUnit; // supervisor

    int ScaleType = 0; // 0 chart fitted to the page, 1 fixed scale 1 : Scale
    double Scale = 1.0; // the denominator n, stored as "%.3f"

    // Reads the section now, with the defaults for missing entries.
    static ProjectProfile Load();
    // Writes the eight texts, then ScaleType and Scale. False when the
    // profile could not be written.
    bool Store() const;
};

// The date and time the dialog proposes for an empty `Time`:
// "year-month-day  hour:minute" without leading zeros ("2016-5-7  9:5").
std::string ProjectTimeText(int year, int month, int day, int hour, int minute);

} // namespace compute
