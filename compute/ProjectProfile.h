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
    double Scale = 1.0; // the denominator n, read from its "%.3f" text

    // Reads the section now, with the defaults for missing entries.
    static ProjectProfile Load();
};

// The entry `MarkPoint` of section `ComputeSet`: 1 marks only every second
// measured point on the printed chart.
int LoadMarkPoint();

} // namespace compute
