// Growth of the readers of outside input: each runs on an input and on one
// four times larger, in the same run, and the report ends with the ratio of
// their times (a linear reader stays near 4, the limit is 5).
//
// With arguments it reads one file once instead, for measuring peak memory:
//   bench_ReaderGrowth horizontal|vertical|section|measured FILE
// (see bench/make_large_inputs.py and the README).
#include "common/FileBytes.h"
#include "compute/ComputeModel.h"
#include "compute/MeasurementFile.h"
#include "design/HorizonLandXmlImport.h"
#include "design/SectionLandXmlImport.h"
#include "design/VerticalLandXmlImport.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// Inputs of `n` units, each the shape that once made a reader quadratic.
std::string Alignments(int n)
{
    std::string xml = "<?xml version=\"1.0\"?>\n<LandXML><Alignments>\n";
    for (int i = 0; i < n; ++i)
        xml += "<Alignment name=\"A" + std::to_string(i)
            + "\" length=\"10\" staStart=\"0\">\n<CoordGeom>\n"
              "<Line staStart=\"0\" length=\"10\"><Start>4539403.94 452270.18</Start>"
              "<End>4539413.94 452270.18</End></Line>\n</CoordGeom>\n</Alignment>\n";
    return xml + "</Alignments></LandXML>\n";
}

std::string UnclosedAlignments(int n)
{
    std::string xml = "<LandXML><Alignments>\n";
    for (int i = 0; i < n; ++i)
        xml += "<Alignment name=\"U\" length=\"1\" staStart=\"0\">\n";
    return xml;
}

std::string ProfilesOnOneLine(int n)
{
    std::string xml = "<LandXML><Profile>";
    for (int i = 0; i < n; ++i)
        xml += "<ProfAlign name=\"P\"><PVI>0 100</PVI><PVI>400 104</PVI>"
               "<ParaCurve desc=\"-2000\" length=\"200\">500 105</ParaCurve><PVI>600 103</PVI></ProfAlign>";
    return xml + "</Profile></LandXML>";
}

std::string Sections(int n)
{
    std::string xml = "<LandXML>\n";
    for (int i = 0; i < n; ++i)
        xml += "<TunnelCoordGeom name=\"T\">\n<Curve rot=\"cw\" radius=\"5\"><Start>105 200</Start>"
               "<Center>100 200</Center><End>100 205</End></Curve>\n</TunnelCoordGeom>\n";
    return xml + "</LandXML>\n";
}

// One start tag of n attributes, and one of n namespace declarations with
// prefixed attributes: refused after the first few hundred.
std::string ManyAttributes(int n)
{
    std::string xml = "<LandXML><Alignments><Alignment name=\"A\"";
    for (int i = 0; i < n; ++i)
        xml += " a" + std::to_string(i) + "=\"1\"";
    return xml + "/></Alignments></LandXML>\n";
}

std::string NamespacePrefixes(int n)
{
    std::string xml = "<LandXML><Alignments><Alignment name=\"A\"";
    for (int i = 0; i < n; ++i)
        xml += " xmlns:p" + std::to_string(i) + "=\"u\" p" + std::to_string(i) + ":a=\"1\"";
    return xml + "/></Alignments></LandXML>\n";
}

// Sibling tags just below the limits: each read whole.
std::string TagsNearTheLimits(int n)
{
    std::string tag = "<Alignment name=\"A\"";
    for (int i = 0; i < 250; ++i)
        tag += " a" + std::to_string(i) + "=\"1\"";
    for (int i = 0; i < 4; ++i)
        tag += " xmlns:p" + std::to_string(i) + "=\"u\"";
    tag += "/>\n";
    std::string xml = "<LandXML><Alignments>\n";
    for (int i = 0; i < n; ++i)
        xml += tag;
    return xml + "</Alignments></LandXML>\n";
}

// One comment, or one CDATA section inside a point, of n bytes.
std::string HugeComment(int n)
{
    return "<LandXML><!--" + std::string(static_cast<std::size_t>(n), 'c') + "-->" + Alignments(1).substr(31);
}

std::string HugeCData(int n)
{
    return "<LandXML><Alignments><Alignment name=\"A\" staStart=\"0\" length=\"1\"><CoordGeom><Line "
           "staStart=\"0\">"
           "<Start><![CDATA[1 2 "
        + std::string(static_cast<std::size_t>(n), 'd')
        + "]]></Start><End>3 4</End></Line></CoordGeom></Alignment></Alignments></LandXML>\n";
}

std::string MeasuredPoints(int n)
{
    std::string obs;
    for (int b = 0; b < 100; ++b) {
        obs += ">>" + std::to_string(b * 10) + ".000," + std::to_string(b * 10) + ".000,bench\r\n";
        for (int i = 0; i < n / 100; ++i)
            obs += "P" + std::to_string(i) + ",-1234.5678,2345.6789,1.000,x,y,z\r\n";
    }
    return obs;
}

// One long record line of many fields, as a damaged file may hold.
std::string MeasuredLongLine(int n)
{
    std::string obs = ">>100.000,100.000,bench\r\nP1,-1.0,2.0";
    for (int i = 0; i < n; ++i)
        obs += ",12.5";
    return obs + "\r\n";
}

int ReadHorizontal(std::string_view bytes)
{
    return static_cast<int>(design::ReadHorizonLandXml(bytes).alignments.size());
}
int ReadVertical(std::string_view bytes)
{
    return static_cast<int>(design::ReadVerticalLandXml(bytes).profiles.size());
}
int ReadSection(std::string_view bytes)
{
    return static_cast<int>(design::ReadSectionLandXml(bytes).sections.size());
}
int ReadMeasured(std::string_view bytes)
{
    static auto model = std::make_unique<compute::ComputeModel>();
    compute::BeginMeasurementImport(*model);
    compute::MeasurementImport import;
    compute::ReadMeasurementBytes(bytes, *model, import);
    compute::LoadMeasuredSection(*model, 0);
    return model->MeasuredCount;
}

struct Case {
    const char* name;
    std::string (*make)(int);
    int (*read)(std::string_view);
    int units;
};
const Case kCases[] = {
    { "LandXmlAlignments", Alignments, ReadHorizontal, 5000 },
    // Below the 10000 levels at which the reading stops.
    { "LandXmlUnclosedAlignments", UnclosedAlignments, ReadHorizontal, 2400 },
    { "LandXmlProfilesOnOneLine", ProfilesOnOneLine, ReadVertical, 10000 },
    { "LandXmlSections", Sections, ReadSection, 10000 },
    { "LandXmlManyAttributes", ManyAttributes, ReadHorizontal, 100000 },
    { "LandXmlNamespacePrefixes", NamespacePrefixes, ReadVertical, 50000 },
    { "LandXmlTagsNearTheLimits", TagsNearTheLimits, ReadSection, 400 },
    { "LandXmlHugeComment", HugeComment, ReadHorizontal, 25000000 },
    { "LandXmlHugeCData", HugeCData, ReadHorizontal, 25000000 },
    { "MeasuredPoints", MeasuredPoints, ReadMeasured, 100000 },
    { "MeasuredLongLine", MeasuredLongLine, ReadMeasured, 1000000 },
};

void Read(benchmark::State& state, const Case* c)
{
    const std::string input = c->make(c->units * static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(c->read(input));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

// Keeps each case's time at 1× and 4× and prints their ratio at the end.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // The median of the repetitions; plain runs when there are none.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            m_times[r.run_name.function_name][r.run_name.args] = r.GetAdjustedRealTime();
        }
    }

    bool Summarise() const
    {
        bool linear = true;
        std::printf("\n%-28s %10s  (4x input; linear ~4, limit 5)\n", "growth", "time ratio");
        for (const auto& [name, times] : m_times) {
            if (!times.count("1") || !times.count("4"))
                continue;
            const double ratio = times.at("4") / times.at("1");
            linear = linear && ratio <= 5.0;
            std::printf("%-28s %10.2f%s\n", name.c_str(), ratio, ratio <= 5.0 ? "" : "  TOO SLOW");
        }
        return linear;
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times;
};

// Reads one file once, for /usr/bin/time -v or heaptrack.
int ReadFileOnce(const char* kind, const char* path)
{
    std::string bytes;
    if (!common::ReadFileBytes(QString::fromLocal8Bit(path), bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 2;
    }
    const std::map<std::string, int (*)(std::string_view)> readers = {
        { "horizontal", ReadHorizontal },
        { "vertical", ReadVertical },
        { "section", ReadSection },
        { "measured", ReadMeasured },
    };
    const auto reader = readers.find(kind);
    if (reader == readers.end()) {
        std::fprintf(stderr, "unknown reader %s\n", kind);
        return 2;
    }
    std::printf("%s: %zu bytes, %d blocks\n", kind, bytes.size(), reader->second(bytes));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1][0] != '-')
        return ReadFileOnce(argv[1], argv[2]);
    for (const Case& c : kCases)
        benchmark::RegisterBenchmark(c.name, Read, &c)
            ->Arg(1)
            ->Arg(4)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.Summarise() ? 0 : 1;
}
