#include "design/SectionChain.h"

#include "design/ImportNumbers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <tuple>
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

    // A coordinate as an integer that sorts as the numbers do (a total
    // order, NaN included), 0 and -0 alike.
    std::uint64_t OrderKey(double v)
    {
        if (v == 0)
            v = 0; // -0 is the same point
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
        return (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
    }

    // The elements that start (or end) at each point, in drawing order, so
    // that the chaining finds the earliest unused one without scanning them
    // all. The points are sorted, not hashed: whatever coordinates a drawing
    // holds, building takes n log n and a look-up log n plus the elements it
    // passes over once.
    class PointIndex {
    public:
        // `end` false: keyed by the elements' start points; true: end points.
        PointIndex(const std::vector<SectionElement>& elements, bool end)
        {
            const int n = static_cast<int>(elements.size());
            m_entries.reserve(n);
            for (int i = 0; i < n; ++i) {
                const SectionElement& e = elements[i];
                m_entries.push_back(
                    { OrderKey(end ? e.endX : e.startX), OrderKey(end ? e.endY : e.startY), i });
            }
            // Equal points keep drawing order, so a point's first entry is its
            // earliest element.
            std::sort(m_entries.begin(), m_entries.end());
            m_cursor.resize(m_entries.size());
            for (std::size_t p = 0; p < m_cursor.size(); ++p)
                m_cursor[p] = p;
        }
        // Earliest element at (x, y) not yet used; -1 when none.
        int Find(double x, double y, const std::vector<char>& used)
        {
            const Entry key { OrderKey(x), OrderKey(y), -1 };
            const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), key);
            if (first == m_entries.end() || !first->SamePoint(key))
                return -1;
            // The point's first entry keeps how far its elements are used up,
            // so each is passed over once in the whole chaining.
            std::size_t& c = m_cursor[first - m_entries.begin()];
            while (c < m_entries.size() && m_entries[c].SamePoint(key) && used[m_entries[c].index])
                ++c;
            if (c < m_entries.size() && m_entries[c].SamePoint(key))
                return m_entries[c].index;
            return -1;
        }

    private:
        struct Entry {
            std::uint64_t x, y;
            int index;
            bool SamePoint(const Entry& o) const { return x == o.x && y == o.y; }
            bool operator<(const Entry& o) const
            {
                return x != o.x ? x < o.x : y != o.y ? y < o.y : index < o.index;
            }
        };

        std::vector<Entry> m_entries;
        std::vector<std::size_t> m_cursor;
    };

    // An element as the repeats are found: its ends in one order (the
    // lower first) and whether it turns clockwise run that way, so that an
    // element drawn twice, once each way, has one key.
    struct Canonical {
        std::uint64_t sx, sy, ex, ey;
        bool clockwise;
    };

    Canonical CanonicalOf(const SectionElement& e)
    {
        Canonical c { OrderKey(e.startX), OrderKey(e.startY), OrderKey(e.endX), OrderKey(e.endY),
            e.clockwise };
        if (std::tie(c.ex, c.ey) < std::tie(c.sx, c.sy)) {
            std::swap(c.sx, c.ex);
            std::swap(c.sy, c.ey);
            c.clockwise = !c.clockwise;
        }
        return c;
    }

    // Orders elements by everything that makes them the same (ends, kind,
    // central angle, turning sense, radius text), then by drawing order.
    bool ElementBefore(const std::vector<SectionElement>& elements, int a, int b)
    {
        const SectionElement& p = elements[a];
        const SectionElement& q = elements[b];
        const auto key = [](const SectionElement& e) {
            const Canonical c = CanonicalOf(e);
            return std::make_tuple(
                c.sx, c.sy, c.ex, c.ey, e.arc, e.arc ? OrderKey(e.angle) : 0, e.arc && c.clockwise);
        };
        const auto kp = key(p), kq = key(q);
        if (kp != kq)
            return kp < kq;
        if (p.arc) {
            const int text = p.radiusText.compare(q.radiusText);
            if (text != 0)
                return text < 0;
        }
        return a < b;
    }

    bool SameElement(const SectionElement& a, const SectionElement& b)
    {
        const Canonical ca = CanonicalOf(a), cb = CanonicalOf(b);
        if (ca.sx != cb.sx || ca.sy != cb.sy || ca.ex != cb.ex || ca.ey != cb.ey || a.arc != b.arc)
            return false;
        return !a.arc
            || (OrderKey(a.angle) == OrderKey(b.angle) && ca.clockwise == cb.clockwise
                && a.radiusText == b.radiusText);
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
    // Sorted, repeats fall together with the earliest first: n log n whatever
    // the coordinates.
    // The ends first, from keys held side by side; only elements that share
    // both ends are then ordered by the rest.
    struct Ends {
        std::uint64_t sx, sy, ex, ey;
        int index;
        bool SameEnds(const Ends& o) const { return sx == o.sx && sy == o.sy && ex == o.ex && ey == o.ey; }
        bool operator<(const Ends& o) const
        {
            return std::tie(sx, sy, ex, ey, index) < std::tie(o.sx, o.sy, o.ex, o.ey, o.index);
        }
    };
    std::vector<Ends> ends;
    ends.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Canonical c = CanonicalOf(elements[i]);
        ends.push_back({ c.sx, c.sy, c.ex, c.ey, static_cast<int>(i) });
    }
    std::sort(ends.begin(), ends.end());
    std::vector<int> order(n);
    for (std::size_t k = 0; k < n; ++k)
        order[k] = ends[k].index;
    for (std::size_t k = 0; k < n;) {
        std::size_t j = k + 1;
        while (j < n && ends[j].SameEnds(ends[k]))
            ++j;
        if (j - k > 1)
            std::sort(order.begin() + k, order.begin() + j,
                [&](int a, int b) { return ElementBefore(elements, a, b); });
        k = j;
    }
    std::vector<Ends>().swap(ends);
    std::vector<char> keep(n, 0);
    for (std::size_t k = 0; k < n; ++k)
        keep[order[k]] = k == 0 || !SameElement(elements[order[k - 1]], elements[order[k]]);
    std::vector<int>().swap(order);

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
