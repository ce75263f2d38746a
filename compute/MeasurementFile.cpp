#include "MeasurementFile.h"

#include "PointOrdering.h"
#include "SectionRecords.h"

#include "common/FileBytes.h"
#include "common/LineReader.h"
#include "common/TextSplit.h"
#include "platform/Numbers.h"
#include "platform/SafeSave.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace compute {

namespace {

    std::string Format(const char* format, double v)
    {
        char buffer[400];
        // Adding 0.0 turns -0 into 0, so a zero never shows as "-0.0000".
        std::snprintf(buffer, sizeof buffer, format, v + 0.0);
        return buffer;
    }

    // The leading number of a field as plat::ParseLeadingDouble reads it
    // (strtod in the C locale). A section holds thousands of points, so the
    // field is read in place by std::from_chars, which rounds as strtod does;
    // what it does not read alike (a hex prefix, a value out of range) goes
    // the long way.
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
        const auto [stop, error] = std::from_chars(p, end, value, std::chars_format::general);
        if (hex || error != std::errc() || stop == p)
            return plat::ParseLeadingDouble(std::string(text));
        return negative ? -value : value;
    }

    // A coordinate as "%.4f" shows it, and the value that text reads back
    // as. std::to_chars in fixed notation with precision 4 rounds the exact
    // binary value as printf does.
    struct Rounded4 {
        char text[400]; // "%.4f" of the largest double needs about 315 characters
        std::size_t length = 0;
        double shown = 0;
    };

    void Round4(double v, Rounded4& r)
    {
        // Adding 0.0 turns -0 into 0, so a zero never shows as "-0.0000".
        const auto [end, error]
            = std::to_chars(r.text, r.text + sizeof r.text, v + 0.0, std::chars_format::fixed, 4);
        r.length = error == std::errc() ? static_cast<std::size_t>(end - r.text) : 0;
        r.shown = LeadingNumber(std::string_view(r.text, r.length));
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

    void ReadRecord(std::string_view line, int lineNumber, ComputeModel& model, MeasurementImport& import)
    {
        if (IsBlank(line))
            return;
        MeasurementFileNotes& notes = import.file;
        if (import.currentSlot < 0) {
            if (notes.beforeHeader++ == 0)
                notes.firstBeforeHeader = lineNumber;
            return;
        }
        if (import.droppingBlock)
            return;
        if (!IsPointRecord(line)) {
            if (notes.notPoints++ == 0)
                notes.firstNotPoint = lineNumber;
            return;
        }
        auto& rows = model.MeasuredRows[static_cast<std::size_t>(import.currentSlot)];
        if (rows.size() >= static_cast<std::size_t>(kMaxSectionPoints)) {
            import.pointsDropped = true;
            return;
        }
        rows.push_back(line);
        ++notes.points;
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
    import.file = {};
    common::LineReader reader(bytes);
    std::string_view line;
    while (reader.Next(line)) {
        StripLineEnd(line);
        if (line.size() >= 2 && line[0] == '>' && line[1] == '>') {
            ++import.file.headers;
            ReadHeader(line, model, import);
            if (import.formatError) {
                import.stopLine = reader.LineNumber();
                const common::LineReader::Rest rest = reader.RestOfLines();
                import.unreadLines = rest.holdsText ? rest.lines : 0;
                return false;
            }
        } else {
            ReadRecord(line, reader.LineNumber(), model, import);
        }
    }
    return true;
}

bool ReadMeasurementFile(const QString& path, ComputeModel& model, MeasurementImport& import, QString* error)
{
    import.file = {};
    std::string bytes;
    if (!common::ReadFileBytes(path, bytes, error))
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
    std::vector<std::string> textX, textY;
    std::vector<double> x, y;
    textX.reserve(lines.size());
    textY.reserve(lines.size());
    x.reserve(lines.size());
    y.reserve(lines.size());
    Rounded4 rounded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view fields[kUsedFields];
        const int count = common::LeadingFields(lines[i], fields, kUsedFields);
        // The shown texts are the values from here on: rounded to 4 decimals.
        Round4((count > 1 ? LeadingNumber(fields[1]) : 0.0) / kMeasureXFactor, rounded);
        textX.emplace_back(rounded.text, rounded.length);
        x.push_back(rounded.shown);
        Round4((count > 2 ? LeadingNumber(fields[2]) : 0.0) / kMeasureYFactor, rounded);
        textY.emplace_back(rounded.text, rounded.length);
        y.push_back(rounded.shown);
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
        model.PointRows.push_back({ std::string(name), std::move(textX[j]), std::move(textY[j]) });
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
