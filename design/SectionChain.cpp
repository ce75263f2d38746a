#include "design/SectionChain.h"

#include "design/ImportNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace design {

std::string PointName(int index)
{
    if (index < 0)
        return {};
    // Spreadsheet-column style: A..Z, AA..ZZ, AAA...
    std::string name;
    long long n = index;
    for (;;) {
        name.insert(name.begin(), static_cast<char>('A' + n % 26));
        n = n / 26 - 1;
        if (n < 0)
            break;
    }
    return name;
}

namespace {

    // The point halfway along an element: its chord's middle, moved by the
    // arc's rise to the side the arc bulges.
    void MidPoint(const SectionElement& e, double& x, double& y)
    {
        x = (e.startX + e.endX) / 2;
        y = (e.startY + e.endY) / 2;
        if (!e.arc)
            return;
        double dx = e.endX - e.startX, dy = e.endY - e.startY;
        double chord = std::hypot(dx, dy);
        double s = std::sin(e.angle / 2);
        if (chord == 0 || s == 0)
            return;
        double radius = chord / 2 / s;
        double rise = radius * (1 - std::cos(e.angle / 2));
        // Right-hand normal of the chord; a clockwise arc bulges to the left.
        double nx = dy / chord, ny = -dx / chord;
        double side = e.clockwise ? -1.0 : 1.0;
        x += side * nx * rise;
        y += side * ny * rise;
    }

    bool SamePoint(double x1, double y1, double x2, double y2)
    {
        return std::fabs(x1 - x2) < 1e-7 && std::fabs(y1 - y2) < 1e-7;
    }

    std::string PointKey(double x, double y) { return FormatDecimals(x, 4) + ',' + FormatDecimals(y, 4); }

    // The elements that start (or end) at each point, in drawing order, so
    // that the chaining finds the earliest one without scanning them all.
    class PointIndex {
    public:
        void Add(double x, double y, int element) { m_map[PointKey(x, y)].elements.push_back(element); }
        // Earliest element at (x, y) not yet used; -1 when none.
        int Find(double x, double y, const std::vector<bool>& used)
        {
            auto it = m_map.find(PointKey(x, y));
            if (it == m_map.end())
                return -1;
            Entry& entry = it->second;
            while (entry.next < entry.elements.size() && used[entry.elements[entry.next]])
                ++entry.next;
            return entry.next < entry.elements.size() ? entry.elements[entry.next] : -1;
        }

    private:
        struct Entry {
            std::vector<int> elements;
            std::size_t next = 0; // the ones before are all used
        };
        std::unordered_map<std::string, Entry> m_map;
    };

} // namespace

double SignedArea(const std::vector<SectionElement>& outline)
{
    double sum = 0;
    auto add = [&sum](double x1, double y1, double x2, double y2) { sum += x1 * y2 - x2 * y1; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SectionElement& e = outline[i];
        double mx, my;
        MidPoint(e, mx, my);
        add(e.startX, e.startY, mx, my);
        add(mx, my, e.endX, e.endY);
        const SectionElement& next = outline[(i + 1) % outline.size()];
        add(e.endX, e.endY, next.startX, next.startY);
    }
    return sum;
}

bool OrientOutline(std::vector<SectionElement>& outline)
{
    int forward = 0, backward = 0;
    for (const SectionElement& e : outline) {
        if (e.arc)
            ++(e.clockwise ? forward : backward);
    }
    bool turn = backward > forward || (backward == forward && SignedArea(outline) > 0);
    if (!turn)
        return false;
    bool closed
        = SamePoint(outline.back().endX, outline.back().endY, outline.front().startX, outline.front().startY);
    std::reverse(outline.begin(), outline.end());
    for (SectionElement& e : outline)
        e.Reverse();
    // A closed outline keeps starting with the element it started with.
    if (closed)
        std::rotate(outline.begin(), outline.end() - 1, outline.end());
    return true;
}

ChainedOutline ChainOutline(const std::vector<SectionElement>& found)
{
    ChainedOutline result;
    const int n = static_cast<int>(found.size());
    if (n == 0)
        return result;

    int first = 0;
    double minX = found[0].startX;
    for (int i = 1; i < n; ++i) {
        if (found[i].startX < minX) {
            minX = found[i].startX;
            first = i;
        } else if (found[i].endX < minX) {
            minX = found[i].endX;
            first = i;
        }
    }

    SectionElement head = found[first];
    bool keep;
    if (head.endY > head.startY)
        keep = true;
    else if (head.endY <= head.startY - 1e-7)
        keep = false;
    else
        keep = head.endX < head.startX;
    if (!keep)
        head.Reverse();

    PointIndex starts, ends;
    for (int i = 0; i < n; ++i) {
        starts.Add(found[i].startX, found[i].startY, i);
        ends.Add(found[i].endX, found[i].endY, i);
    }
    std::vector<bool> used(n, false);
    used[first] = true;
    result.elements.push_back(head);

    for (int taken = 1; taken < n; ++taken) {
        const SectionElement& last = result.elements.back();
        int next = starts.Find(last.endX, last.endY, used);
        bool reversed = false;
        if (next < 0) {
            next = ends.Find(last.endX, last.endY, used);
            reversed = true;
        }
        if (next < 0)
            break;
        used[next] = true;
        SectionElement e = found[next];
        if (reversed)
            e.Reverse();
        result.elements.push_back(e);
    }

    OrientOutline(result.elements);

    for (int i = 0; i < n; ++i) {
        if (used[i])
            continue;
        if (result.unjoined++ == 0)
            result.elements.push_back(found[i]);
    }
    return result;
}

std::vector<std::string> OutlineRecords(const std::vector<SectionElement>& outline, int firstName)
{
    std::vector<std::string> records;
    records.reserve(outline.size());
    for (std::size_t k = 0; k < outline.size(); ++k) {
        int name = firstName + static_cast<int>(k);
        records.push_back(outline[k].Record(PointName(name), PointName(name + 1)));
    }
    return records;
}

} // namespace design
