// Turning loose elements into the closed clockwise outline that a design
// cross-section is, and naming its points.
#pragma once

#include "design/SectionElement.h"

#include <string>
#include <vector>

namespace design {

// The generated name of point `index`: 0 "A" ... 25 "Z", then 26 "AA",
// 27 "AB" ... 701 "ZZ", 702 "AAA" (letters only, so a name never splits a
// record). A negative index gives "".
std::string PointName(int index);

// Twice the signed area enclosed by the elements taken in order and closed
// back to the first start; arcs count with their true bulge. Negative for a
// clockwise outline (x to the right, y up).
double SignedArea(const std::vector<SectionElement>& outline);

// Turns `outline` (elements joined end to end) round when that is needed so
// that its arcs keep their true geometry: the direction in which more arcs
// turn clockwise wins; without arcs, or with as many each way, the outline
// is made clockwise. A closed outline that is turned keeps its first element
// first (now run the other way). Returns true when it was turned.
bool OrientOutline(std::vector<SectionElement>& outline);

// True when the outline, closed back to its first start, runs clockwise and
// each of its arcs turns clockwise, as records need. An outline of lines
// that OrientOutline has turned always does.
bool RunsClockwise(const std::vector<SectionElement>& outline);

// Removes the elements that repeat an earlier one (the same ends, kind,
// central angle, radius text and turning sense, run either way: a line drawn
// once each way is one line), keeping the first as it was drawn.
// Returns how many were removed. n log n in the number of elements, whatever
// the coordinates.
int RemoveDuplicateElements(std::vector<SectionElement>& elements);

struct ChainedOutline {
    std::vector<SectionElement> elements; // outline order, first point first
    // Elements that could not be joined to the outline. The first of them
    // is appended to `elements` as it is; the others are left out.
    int unjoined = 0;
    // RunsClockwise of the joined elements: false when no direction makes
    // the outline and all its arcs clockwise.
    bool clockwise = true;
};

// Joins the elements found in a drawing end to end:
// - The first element is the one reaching furthest left: the first element
//   offers its start x, every later one its start x and, when that is not
//   smaller, its end x; only a strictly smaller value takes over.
// - It runs upwards (end y above start y), or, when level, leftwards.
// - Then, from the current end, the earliest remaining element that starts
//   there is taken as it runs, failing that the earliest that ends there,
//   turned round. Ends meet when their rounded coordinates are equal.
// - The joined outline is then oriented by OrientOutline.
// n log n in the number of elements whatever the coordinates (the ends are
// sorted, not hashed); `found` is taken over, so a caller that
// no longer needs it moves it in.
ChainedOutline ChainOutline(std::vector<SectionElement> found);

// The ElementRecords of an outline: element k runs from point
// PointName(firstName + k) to PointName(firstName + k + 1); the last element
// ends on its own name even when it closes on the first point.
std::vector<std::string> OutlineRecords(const std::vector<SectionElement>& outline, int firstName = 0);

} // namespace design
