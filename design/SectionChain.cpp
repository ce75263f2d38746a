#include "design/SectionChain.h"

#include "design/ImportNumbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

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

    std::uint64_t Mix(std::uint64_t h)
    {
        h ^= h >> 30;
        h *= 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 27;
        h *= 0x94d049bb133111ebULL;
        return h ^ (h >> 31);
    }

    // Coordinates are rounded to the record's decimals, and never -0, so
    // equal values have equal bits.
    std::uint64_t HashPoint(double x, double y)
    {
        return Mix(std::bit_cast<std::uint64_t>(x) ^ Mix(std::bit_cast<std::uint64_t>(y)));
    }

    // Element indices in an open-addressing table, keyed by what the caller
    // compares: only indices are stored, so it costs a few bytes an element
    // and no allocation per entry.
    class IndexTable {
    public:
        explicit IndexTable(std::size_t count)
        {
            std::size_t capacity = 16;
            while (capacity < 2 * count)
                capacity *= 2;
            m_slots.assign(capacity, -1);
        }
        // The slot holding the index whose key `sameKey` accepts, or the
        // empty slot (-1) where such an index belongs.
        template <class SameKey> int& Slot(std::uint64_t hash, SameKey sameKey)
        {
            const std::size_t mask = m_slots.size() - 1;
            std::size_t i = hash & mask;
            while (m_slots[i] >= 0 && !sameKey(m_slots[i]))
                i = (i + 1) & mask;
            return m_slots[i];
        }

    private:
        std::vector<int> m_slots;
    };

    // The elements that start (or end) at each point, in drawing order, so
    // that the chaining finds the earliest unused one without scanning them
    // all: the table gives a point's earliest element, `m_next` the one after
    // it with the same point, `m_cursor` how far a point's list is used up.
    class PointIndex {
    public:
        // `end` false: keyed by the elements' start points; true: end points.
        PointIndex(const std::vector<SectionElement>& elements, bool end)
            : m_elements(elements)
            , m_end(end)
            , m_table(elements.size())
            , m_next(elements.size(), -1)
            , m_cursor(elements.size())
        {
            for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
                int& slot = SlotOf(X(i), Y(i));
                m_next[i] = slot;
                slot = i;
                m_cursor[i] = i;
            }
        }
        // Earliest element at (x, y) not yet used; -1 when none.
        int Find(double x, double y, const std::vector<char>& used)
        {
            const int first = SlotOf(x, y);
            if (first < 0)
                return -1;
            int& c = m_cursor[first];
            while (c >= 0 && used[c])
                c = m_next[c];
            return c;
        }

    private:
        double X(int i) const { return m_end ? m_elements[i].endX : m_elements[i].startX; }
        double Y(int i) const { return m_end ? m_elements[i].endY : m_elements[i].startY; }
        int& SlotOf(double x, double y)
        {
            return m_table.Slot(HashPoint(x, y), [&](int j) { return X(j) == x && Y(j) == y; });
        }

        const std::vector<SectionElement>& m_elements;
        bool m_end;
        IndexTable m_table;
        std::vector<int> m_next;
        std::vector<int> m_cursor;
    };

    bool SameElement(const SectionElement& a, const SectionElement& b)
    {
        return a.startX == b.startX && a.startY == b.startY && a.endX == b.endX && a.endY == b.endY
            && a.arc == b.arc && a.angle == b.angle && a.clockwise == b.clockwise
            && a.radiusText == b.radiusText;
    }

    std::uint64_t HashElement(const SectionElement& e)
    {
        std::uint64_t h = HashPoint(e.startX, e.startY) ^ Mix(HashPoint(e.endX, e.endY) + 1);
        if (e.arc)
            h ^= Mix(std::bit_cast<std::uint64_t>(e.angle) + e.clockwise)
                ^ std::hash<std::string>()(e.radiusText);
        return h;
    }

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

bool RunsClockwise(const std::vector<SectionElement>& outline)
{
    bool arcs = false;
    for (const SectionElement& e : outline) {
        if (e.arc && !e.clockwise)
            return false;
        arcs = arcs || e.arc;
    }
    // Lines alone are turned clockwise by OrientOutline; their sum may carry
    // rounding noise where the outline has no area.
    return !arcs || SignedArea(outline) <= 0;
}

int RemoveDuplicateElements(std::vector<SectionElement>& elements)
{
    const std::size_t n = elements.size();
    std::vector<char> keep(n, 0);
    {
        IndexTable seen(n);
        for (std::size_t i = 0; i < n; ++i) {
            int& slot = seen.Slot(
                HashElement(elements[i]), [&](int j) { return SameElement(elements[j], elements[i]); });
            if (slot < 0) {
                slot = static_cast<int>(i);
                keep[i] = 1;
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!keep[i])
            continue;
        if (kept != i)
            elements[kept] = std::move(elements[i]);
        ++kept;
    }
    elements.resize(kept);
    return static_cast<int>(n - kept);
}

ChainedOutline ChainOutline(std::vector<SectionElement> found)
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

    const SectionElement& head = found[first];
    bool keep;
    if (head.endY > head.startY)
        keep = true;
    else if (head.endY <= head.startY - 1e-7)
        keep = false;
    else
        keep = head.endX < head.startX;

    // The order first (element, turned round?), then the elements moved into
    // it, so the indexes are gone before the outline is built.
    std::vector<std::pair<int, bool>> order;
    order.reserve(n);
    order.emplace_back(first, !keep);
    std::vector<char> used(n, 0);
    used[first] = 1;
    {
        PointIndex starts(found, false), ends(found, true);
        double endX = keep ? head.endX : head.startX;
        double endY = keep ? head.endY : head.startY;
        for (int taken = 1; taken < n; ++taken) {
            int next = starts.Find(endX, endY, used);
            bool reversed = false;
            if (next < 0) {
                next = ends.Find(endX, endY, used);
                reversed = true;
            }
            if (next < 0)
                break;
            used[next] = 1;
            order.emplace_back(next, reversed);
            endX = reversed ? found[next].startX : found[next].endX;
            endY = reversed ? found[next].startY : found[next].endY;
        }
    }

    result.elements.reserve(order.size() + (order.size() < found.size() ? 1 : 0));
    for (auto [index, reversed] : order) {
        result.elements.push_back(std::move(found[index]));
        if (reversed)
            result.elements.back().Reverse();
    }

    OrientOutline(result.elements);
    result.clockwise = RunsClockwise(result.elements);

    for (int i = 0; i < n; ++i) {
        if (used[i])
            continue;
        if (result.unjoined++ == 0)
            result.elements.push_back(std::move(found[i]));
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
