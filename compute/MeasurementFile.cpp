#include "MeasurementFile.h"

#include "PointOrdering.h"

#include "common/FileBytes.h"
#include "common/LineReader.h"
#include "common/TextSplit.h"
#include "platform/Numbers.h"
#include "platform/SafeSave.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace compute {

namespace {

    std::string Format(const char* format, double v)
    {
        char buffer[400];
        // Adding 0.0 turns -0 into 0, so a zero never shows as "-0.0000".
        std::snprintf(buffer, sizeof buffer, format, v + 0.0);
        return buffer;
    }

    // A plain decimal "ddd.ddd" of at most 15 digits (no exponent) at p:
    // its digits as an integer over a power of ten. Both are exact doubles,
    // so their quotient is the decimal correctly rounded, as strtod gives it.
    // False for any other spelling.
    bool PlainDecimal(const char* p, const char* end, double& value)
    {
        static constexpr double kPowers[]
            = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
        std::int64_t digits = 0;
        int count = 0, decimals = 0;
        bool point = false;
        for (; p != end; ++p) {
            if (*p >= '0' && *p <= '9') {
                if (++count > 15)
                    return false;
                digits = digits * 10 + (*p - '0');
                decimals += point;
            } else if (*p == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (p != end && (*p == 'e' || *p == 'E'))
            return false;
        value = static_cast<double>(digits) / kPowers[decimals];
        return true;
    }

    // The leading number of a field as plat::ParseLeadingDouble reads it. A
    // section holds thousands of points, so the common spellings are read in
    // place: plain decimals exactly as above, others with an exponent by
    // std::from_chars (which rounds as strtod does); whatever neither takes
    // (a hex prefix, out of range) goes the long way.
    double LeadingNumber(std::string_view text)
    {
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v'))
            ++p;
        const bool negative = p != end && *p == '-';
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        const bool digitFirst = p != end
            && (std::isdigit(static_cast<unsigned char>(*p))
                || (*p == '.' && p + 1 != end && std::isdigit(static_cast<unsigned char>(p[1]))));
        if (!digitFirst)
            return 0.0;
        const bool hex = *p == '0' && p + 1 != end && (p[1] == 'x' || p[1] == 'X');
        double value = 0;
        if (!hex && PlainDecimal(p, end, value))
            return negative ? -value : value;
        const auto [stop, error] = std::from_chars(p, end, value, std::chars_format::general);
        if (hex || error != std::errc() || stop == p)
            return plat::ParseLeadingDouble(std::string(text));
        return negative ? -value : value;
    }

    // A coordinate rounded to 4 decimals as "%.4f" rounds it. A section's
    // every coordinate goes through here, so for the sizes a tunnel has the
    // rounding is exact integer arithmetic: |v| x 10^4 rounded half to even
    // on its exact binary value, as printf rounds it, and the shown value is
    // that integer over 10^4 (two exact doubles, so the quotient is the
    // correctly rounded decimal, as strtod reads the text). Larger values
    // keep v and go through Format.
    struct Rounded4 {
        double v = 0; // the value, -0 made 0
        double shown = 0; // what the text reads back as
        std::uint64_t tenThousandths = 0; // |text| x 10^4 when !viaFormat
        bool negative = false, viaFormat = false;
    };

    Rounded4 Round4(double v)
    {
        Rounded4 r;
        r.v = v + 0.0; // -0 shows as "0.0000"
        if (!(std::fabs(r.v) < 1e11)) {
            r.viaFormat = true;
            r.shown = LeadingNumber(Format("%.4f", r.v));
            return r;
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, &r.v, sizeof bits);
        r.negative = bits >> 63;
        const int biased = static_cast<int>((bits >> 52) & 0x7ff);
        std::uint64_t mantissa = bits & ((std::uint64_t { 1 } << 52) - 1);
        if (biased != 0)
            mantissa |= std::uint64_t { 1 } << 52;
        const int exponent = (biased != 0 ? biased : 1) - 1075; // |v| = mantissa x 2^exponent
        const double scaled = std::fabs(r.v) * 1e4;
        const double whole = std::floor(scaled);
        const double part = scaled - whole;
        if (scaled < 0x1p40 && std::fabs(part - 0.5) > 1e-3) {
            // Below 2^40 the rounded product is within 2^-13 of the exact
            // one: a part this far from a half rounds alike either way. The
            // exact product decides the rest.
            r.tenThousandths = static_cast<std::uint64_t>(whole) + (part > 0.5 ? 1 : 0);
        } else if (exponent >= 0) {
            r.tenThousandths = (mantissa << exponent) * 10000; // |v| < 1e11: an integer below 2^37
        } else if (exponent > -68) {
            // mantissa x 10^4 < 2^67; beyond a shift of 67 it rounds to 0.
            const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * 10000;
            const int shift = -exponent;
            const unsigned __int128 q = product >> shift;
            const unsigned __int128 rest = product - (q << shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            r.tenThousandths
                = static_cast<std::uint64_t>(q) + ((rest > half || (rest == half && (q & 1))) ? 1 : 0);
        }
        r.shown = static_cast<double>(r.tenThousandths) / 1e4;
        if (r.negative)
            r.shown = -r.shown;
        return r;
    }

    // The "%.4f" text of a rounded coordinate into `text`, its digits
    // written in place (short enough to need no allocation).
    void Text4(const Rounded4& r, std::string& text)
    {
        if (r.viaFormat) {
            text = Format("%.4f", r.v);
            return;
        }
        int digits = 1;
        for (std::uint64_t n = r.tenThousandths / 100000; n != 0; n /= 10)
            ++digits;
        text.resize(static_cast<std::size_t>(r.negative + digits + 5));
        char* p = text.data() + text.size();
        std::uint64_t n = r.tenThousandths;
        for (int d = 0; d < 4; ++d, n /= 10)
            *--p = static_cast<char>('0' + n % 10);
        *--p = '.';
        do {
            *--p = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        if (r.negative)
            *--p = '-';
    }

    // The line without its end: LF and CR LF are gone already, the CR left by
    // CR CR LF goes too, so all three read alike.
    void StripLineEnd(std::string_view& line)
    {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
    }

    bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

    // The header's name, chainage and source fields; the rest of a header
    // or record line is never split, however long it is.
    constexpr int kUsedFields = 3;

    void ReadHeader(std::string_view line, ComputeModel& model, MeasurementImport& import)
    {
        std::string_view fields[kUsedFields];
        const int count = common::LeadingFields(line, fields, kUsedFields);
        std::string_view first = fields[0];
        first.remove_prefix(std::min(first.size(), first.find_first_not_of('>')));
        if (model.MeasuredCount >= ComputeModel::kSectionSlots) {
            import.sectionsDropped = true;
            import.droppingBlock = true;
        } else {
            const int slot = model.MeasuredCount++;
            model.MeasuredNames[static_cast<std::size_t>(slot)] = FormatChainage(LeadingNumber(first));
            model.MeasuredChainages[static_cast<std::size_t>(slot)]
                = count > 1 ? LeadingNumber(fields[1]) : 0.0;
            model.MeasuredRows[static_cast<std::size_t>(slot)].clear();
            import.currentSlot = slot;
            import.droppingBlock = false;
        }
        if (count < kUsedFields)
            import.formatError = true;
        else
            model.SourceText = std::string(fields[2]);
    }

    void ReadRecord(std::string_view line, ComputeModel& model, MeasurementImport& import)
    {
        if (IsBlank(line))
            return;
        if (import.currentSlot < 0) {
            ++import.linesBeforeHeader;
            return;
        }
        if (import.droppingBlock)
            return;
        auto& rows = model.MeasuredRows[static_cast<std::size_t>(import.currentSlot)];
        if (rows.size() >= static_cast<std::size_t>(kMaxSectionPoints)) {
            import.pointsDropped = true;
            return;
        }
        rows.push_back(line);
    }

} // namespace

std::string FormatChainage(double metres)
{
    if (!std::isfinite(metres) || std::fabs(metres) >= 9e15)
        return Format("%.2f", metres);
    const long long km = static_cast<long long>(std::trunc(metres)) / 1000;
    std::string name;
    if (km != 0) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "K%lld+", km);
        name = buffer;
    }
    const double m = (metres / 1000.0 - std::trunc(metres / 1000.0)) * 1000.0;
    return name + Format("%.2f", m);
}

void BeginMeasurementImport(ComputeModel& model)
{
    model.SelectedMeasured = -1;
    for (auto& rows : model.MeasuredRows)
        rows.clear();
    model.MeasuredCount = 0;
}

bool ReadMeasurementBytes(std::string_view bytes, ComputeModel& model, MeasurementImport& import)
{
    common::LineReader reader(bytes);
    std::string_view line;
    while (reader.Next(line)) {
        StripLineEnd(line);
        if (line.size() >= 2 && line[0] == '>' && line[1] == '>') {
            ReadHeader(line, model, import);
            if (import.formatError) {
                import.stopLine = reader.LineNumber();
                const common::LineReader::Rest rest = reader.RestOfLines();
                import.unreadLines = rest.holdsText ? rest.lines : 0;
                return false;
            }
        } else {
            ReadRecord(line, model, import);
        }
    }
    return true;
}

bool ReadMeasurementFile(const QString& path, ComputeModel& model, MeasurementImport& import)
{
    std::string bytes;
    if (!common::ReadFileBytes(path, bytes))
        return false;
    return ReadMeasurementBytes(bytes, model, import);
}

void LoadMeasuredSection(ComputeModel& model, int section)
{
    if (section < 0 || section >= model.MeasuredCount) {
        model.SelectedMeasured = -1;
        return;
    }
    model.BottomHeight = std::numeric_limits<double>::infinity();
    model.PointRows.clear();
    model.OnTrimLine.clear();
    model.PointNames.clear();
    model.MeasuredX.clear();
    model.MeasuredY.clear();
    model.FootX.clear();
    model.FootY.clear();
    model.Deviations.clear();

    // Each line is split afresh: a short line has empty fields, never the
    // fields of the line before it. The numbers come first, for the order;
    // the texts are then made once, in that order, straight into the model.
    const auto& lines = model.MeasuredRows[static_cast<std::size_t>(section)];
    std::vector<Rounded4> roundedX, roundedY;
    std::vector<double> x, y;
    roundedX.reserve(lines.size());
    roundedY.reserve(lines.size());
    x.reserve(lines.size());
    y.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view fields[kUsedFields];
        const int count = common::LeadingFields(lines[i], fields, kUsedFields);
        // The shown texts are the values from here on: rounded to 4 decimals.
        roundedX.push_back(Round4((count > 1 ? LeadingNumber(fields[1]) : 0.0) / kMeasureXFactor));
        roundedY.push_back(Round4((count > 2 ? LeadingNumber(fields[2]) : 0.0) / kMeasureYFactor));
        x.push_back(roundedX.back().shown);
        y.push_back(roundedY.back().shown);
    }

    const std::vector<std::size_t> order = ClockwiseOrder(x, y);
    model.PointRows.reserve(order.size());
    model.PointNames.reserve(order.size());
    model.MeasuredX.reserve(order.size());
    model.MeasuredY.reserve(order.size());
    for (std::size_t j : order) {
        std::string_view name;
        common::LeadingFields(lines[j], &name, 1);
        model.PointNames.emplace_back(name);
        model.MeasuredX.push_back(x[j]);
        model.MeasuredY.push_back(y[j]);
        // Filled in place: moving a short string copies it once more.
        PointRow& row = model.PointRows.emplace_back();
        row.name.assign(name);
        Text4(roundedX[j], row.x);
        Text4(roundedY[j], row.y);
    }
    model.SelectedMeasured = section;
}

std::string HeaderChainageField(const std::string& name, double chainage)
{
    // The reader names a section FormatChainage(atof(field)); try the texts
    // that give this name back, the chainage itself first.
    std::vector<double> values { chainage };
    if (!name.empty() && name[0] == 'K') {
        const std::size_t plus = name.find('+');
        if (plus != std::string::npos) {
            const double km = LeadingNumber(name.substr(1, plus - 1));
            const double m = LeadingNumber(name.substr(plus + 1));
            values.push_back(km * 1000.0 + m);
        }
    } else {
        values.push_back(LeadingNumber(name));
    }
    for (const char* format : { "%.3f", "%.6f" }) {
        for (double v : values) {
            const std::string text = Format(format, v);
            if (FormatChainage(LeadingNumber(text)) == name)
                return text;
        }
    }
    // A name typed by hand cannot be read back; the chainage at least can.
    return Format("%.3f", chainage);
}

std::string FormatMeasurementFile(const ComputeModel& model)
{
    const int s = model.SelectedMeasured;
    const bool selected = s >= 0 && s < ComputeModel::kSectionSlots;
    const std::string name = selected ? model.MeasuredNames[static_cast<std::size_t>(s)] : std::string();
    const double chainage = selected ? model.MeasuredChainages[static_cast<std::size_t>(s)] : 0.0;
    std::string out = ">>" + HeaderChainageField(name, chainage) + "," + Format("%.3f", chainage) + ","
        + model.SourceText + "\r\n";
    for (const PointRow& row : model.PointRows) {
        out += row.name + "," + Format("%.4f", LeadingNumber(row.x) * kMeasureXFactor) + ","
            + Format("%.4f", LeadingNumber(row.y) * kMeasureYFactor) + "\r\n";
    }
    return out;
}

bool WriteMeasurement(QIODevice& device, const ComputeModel& model)
{
    return plat::WriteAll(device, FormatMeasurementFile(model));
}

bool WriteMeasurementFile(const QString& path, const ComputeModel& model, QString* error)
{
    return plat::SafeSaveBytes(path, FormatMeasurementFile(model), error);
}

std::string MeasurementSavePath(const std::string& typed)
{
    if (typed.size() >= 4) {
        std::string end = typed.substr(typed.size() - 4);
        for (char& c : end)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (end == ".obs")
            return typed;
    }
    return typed + ".obs";
}

} // namespace compute
