/*
 * Builds the chart as DXF text. MakeDxfFrame measures the design and measured points and places a
 * portrait frame around them. ChartWriter's constructor derives every text height and arrow size
 * from that frame, and Write emits the entities in one fixed order between the header and the
 * footer. ChartDxfText collects the text from CDataToDxf; WriteChartDxf and SaveChartDxf send
 * those same bytes to a device or through the safe save. The writer only reads the model and the
 * project profile it is given.
 */
#include "DxfChartExport.h"

#include "CDataToDxf.h"
#include "PrintLayout.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/Resources.h"
#include "platform/SafeSave.h"
#include "res/PrintIds.h"

#include <algorithm>

namespace compute {

namespace {

    const char* const kTitleLayer = "Title";
    const char* const kStyle = "STANDARD";
    constexpr int kTextColour = 66;
    constexpr int kAxisColour = 33;
    constexpr int kDesignColour = 22;
    constexpr int kMeasuredColour = 72;

    // The portrait frame is S wide and S / kPortrait high.
    constexpr double kPortrait = 0.707;

    // Vectors of unequal length give only the points that have both coordinates.
    std::size_t PointCount(const std::vector<double>& x, const std::vector<double>& y)
    {
        return std::min(x.size(), y.size());
    }

    std::string Labelled(int labelId, const std::string& value)
    {
        return plat::LoadString(labelId) + " " + value;
    }

    std::string Labelled(int labelId, double value) { return Labelled(labelId, plat::Format("%.3f", value)); }

    // Draws the chart into `dxf`, entity by entity in the drawing's fixed order.
    class ChartWriter {
    public:
        ChartWriter(CDataToDxf& dxf, const ComputeModel& m, const ProjectProfile& p, int selection)
            : dxf_(dxf)
            , m_(m)
            , p_(p)
            , selection_(selection)
            , f_(MakeDxfFrame(m.DesignX, m.DesignY, m.MeasuredX, m.MeasuredY))
        {
            // Sizes follow the frame. For a 10 m square extent, s = 15, so h_ = 15 / 0.707 ≈
            // 21.22, the title h1_ ≈ 0.424, body text h2_ ≈ 0.212 and deviation labels h3_ ≈
            // 0.141.
            h_ = f_.top - f_.bottom;
            w_ = f_.right - f_.left;
            h1_ = h_ / 50;
            h2_ = h_ / 100;
            h3_ = h2_ / 1.5;
            // Arrow and marker sizes follow the data's width, not the frame's. A section whose
            // points all share one x gives rangeX_ = 0, and arrows and markers of size 0.
            rangeX_ = f_.maxX - f_.minX;
            e_ = rangeX_ / 50;
            a_ = rangeX_ / 100;
        }

        void Write()
        {
            dxf_.WriteHeader();
            Frame();
            Titles();
            ProjectBox();
            Axes();
            // Markers are only drawn when the selection is within the section slots, so -1 leaves
            // out both markers.
            if (selection_ >= 0 && selection_ < ComputeModel::kSectionSlots)
                Markers();
            dxf_.WritePolyline(m_.DesignX, m_.DesignY, "0", kDesignColour);
            dxf_.WritePolyline(m_.MeasuredX, m_.MeasuredY, "1", kMeasuredColour);
            Deviations();
            dxf_.WriteFooter();
        }

    private:
        void Line(double x1, double y1, double x2, double y2, int colour)
        {
            dxf_.WriteLine(x1, y1, x2, y2, kTitleLayer, colour);
        }
        void Text(double x, double y, double height, const std::string& text)
        {
            dxf_.WriteText(x, y, height, text, kTitleLayer, kTextColour, kStyle, 0, 0);
        }
        // Centred by an estimate of 0.6 x height per character.
        void CentredText(double y, double height, const std::string& text)
        {
            const double length = static_cast<double>(TextCharacterCount(text));
            // Half the estimated width (0.6 × height × characters) lies left of the frame's centre
            // line.
            Text((f_.left + f_.right) / 2 - 0.3 * length * height, y, height, text);
        }

        void Frame()
        {
            const double l = f_.left, r = f_.right, t = f_.top, b = f_.bottom;
            Line(l, b, l, t, kTextColour);
            Line(l, b, r, b, kTextColour);
            Line(l, t, r, t, kTextColour);
            Line(r, b, r, t, kTextColour);
            // This divider, a third of the way up, separates the project box below it from the
            // chart above.
            Line(l, b + h_ / 3, r, b + h_ / 3, kTextColour);
        }

        void Titles()
        {
            // The section name comes from the model's SelectedMeasured, while the markers follow
            // the `selection` passed in.
            CentredText(f_.top - 3 * h1_, h1_, plat::LoadString(res::IDS_PRINT_CHART_TITLE));
            const int s = m_.SelectedMeasured;
            if (s >= 0 && s < ComputeModel::kSectionSlots)
                CentredText(f_.top - 10 * h2_, h2_, m_.MeasuredNames[s]);
        }

        void ProjectBox()
        {
            struct Row {
                std::string left, right;
            };
            const Row rows[] = {
                { Labelled(res::IDS_PRINT_PROJECT_NAME, p_.Name),
                    Labelled(res::IDS_PRINT_UNITS, plat::LoadString(res::IDS_PRINT_UNITS_VALUE)) },
                { Labelled(res::IDS_PRINT_ROCK_TYPE, p_.Class),
                    Labelled(res::IDS_PRINT_SUPPORTING, p_.Type) },
                { Labelled(res::IDS_PRINT_DESIGN_AREA, m_.DesignArea),
                    Labelled(res::IDS_PRINT_MEASURE_AREA, m_.MeasureArea) },
                { Labelled(res::IDS_PRINT_FILL_AREA, m_.FillArea),
                    Labelled(res::IDS_PRINT_CUT_AREA, m_.CutArea) },
                { Labelled(res::IDS_PRINT_MEAN_FILL, m_.MeanFill),
                    Labelled(res::IDS_PRINT_MEAN_CUT, m_.MeanCut) },
                { Labelled(res::IDS_PRINT_SUPERVISOR, p_.CheckUnit),
                    Labelled(res::IDS_PRINT_COMPANY, p_.Unit) },
                { Labelled(res::IDS_PRINT_DATE, p_.Time), Labelled(res::IDS_PRINT_SURVEYOR, p_.Surveyor) },
            };
            int k = 1;
            for (const Row& row : rows) {
                // Row k sits k × h_/24 below the divider, so the seventh row ends h_/24 above the
                // frame's bottom. The left column starts a tenth of the width in, and the right
                // column starts at the centre.
                const double y = f_.bottom + h_ / 3 - k * h_ / 24;
                Text(f_.left + w_ / 10, y, h2_, row.left);
                Text((f_.left + f_.right) / 2, y, h2_, row.right);
                ++k;
            }
        }

        void Axes()
        {
            const double minX = f_.minX, maxX = f_.maxX, minY = f_.minY, maxY = f_.maxY;
            // The axes run through the origin across the data extent, even when the extent does
            // not include 0.
            Line(minX, 0, maxX, 0, kAxisColour);
            Line(0, minY, 0, maxY, kAxisColour);
            Text(maxX, -e_, h2_, "X");
            Text(e_, maxY - e_, h2_, "Y");
            // Each arrowhead is two lines from e_ back along the axis, a_ to either side, meeting
            // at the axis end.
            Line(maxX - e_, a_, maxX, 0, kAxisColour);
            Line(maxX - e_, -a_, maxX, 0, kAxisColour);
            Line(-a_, maxY - e_, 0, maxY, kAxisColour);
            Line(a_, maxY - e_, 0, maxY, kAxisColour);
        }

        // A marker at height y: a small triangle tip at the axis and a flag line.
        void Marker(double y, double value)
        {
            // The tip points down at (0, y). The flag then runs from the triangle's left corner to
            // rangeX_/8, with its label above it.
            Line(a_, y + a_, 0, y, kAxisColour);
            Line(0, y, -a_, y + a_, kAxisColour);
            Line(-a_, y + a_, rangeX_ / 8, y + a_, kAxisColour);
            Text(rangeX_ / 30, y + rangeX_ / 80, h2_, plat::Format("%.3f", value));
        }

        void Markers()
        {
            // The origin marker is labelled with the selected section's chainage. The design-top
            // marker is labelled with its own height.
            Marker(0, m_.MeasuredChainages[selection_]);
            // Without design points there is no design top to mark.
            if (f_.hasDesign)
                Marker(f_.yTop, f_.yTop);
        }

        void Deviations()
        {
            // Counts that do not match (a section changed after Compute) limit
            // the marks to the points that have all their values.
            const std::size_t count = std::min({ m_.FootX.size(), m_.FootY.size(), m_.Deviations.size(),
                m_.MeasuredX.size(), m_.MeasuredY.size() });
            for (std::size_t i = 0; i < count; ++i) {
                Line(m_.MeasuredX[i], m_.MeasuredY[i], m_.FootX[i], m_.FootY[i], kTextColour);
                // Each label sits at the foot and gives the signed deviation to 3 decimals.
                Text(m_.FootX[i], m_.FootY[i], h3_, plat::Format("%.3f", m_.Deviations[i]));
            }
        }

        CDataToDxf& dxf_;
        const ComputeModel& m_;
        const ProjectProfile& p_;
        int selection_;
        DxfFrame f_;
        double h_ = 0, w_ = 0, h1_ = 0, h2_ = 0, h3_ = 0;
        double rangeX_ = 0, e_ = 0, a_ = 0;
    };

} // namespace

DxfFrame MakeDxfFrame(const std::vector<double>& designX, const std::vector<double>& designY,
    const std::vector<double>& measuredX, const std::vector<double>& measuredY)
{
    DxfFrame f;
    bool seeded = false;
    auto take = [&](const std::vector<double>& x, const std::vector<double>& y) {
        for (std::size_t i = 0; i < PointCount(x, y); ++i) {
            // The first point seeds the extent. Without any point, the extent stays at the origin.
            if (!seeded) {
                f.minX = f.maxX = x[i];
                f.minY = f.maxY = y[i];
                seeded = true;
            }
            ExtendRange(f.minX, f.maxX, x[i]);
            ExtendRange(f.minY, f.maxY, y[i]);
        }
    };
    take(designX, designY);
    // yTop is the highest design y. hasDesign tells that it was set, since any value of yTop could
    // be a real height.
    for (std::size_t i = 0; i < PointCount(designX, designY); ++i) {
        if (!f.hasDesign || designY[i] > f.yTop)
            f.yTop = designY[i];
        f.hasDesign = true;
    }
    take(measuredX, measuredY);

    // `!(d > 0)` also catches NaN. Example: x in 0..20 and y in -5..5 give d = 20, s = 30 and
    // centre (10, 0). So left = -5, right = 25, top = 15 and bottom ≈ 15 - 42.43 = -27.43.
    double d = std::max(f.maxX - f.minX, f.maxY - f.minY);
    if (!(d > 0))
        d = 1.0;
    const double s = 1.5 * d;
    const double cx = (f.minX + f.maxX) / 2;
    const double cy = (f.minY + f.maxY) / 2;
    f.left = cx - s / 2;
    f.right = cx + s / 2;
    f.top = cy + s / 2;
    f.bottom = f.top - s / kPortrait;
    return f;
}

std::string ChartDxfText(const ComputeModel& model, const ProjectProfile& project, int measuredSelection)
{
    CDataToDxf dxf;
    // The writer is a temporary that fills `dxf`, which then hands back the whole text.
    ChartWriter(dxf, model, project, measuredSelection).Write();
    return dxf.Text();
}

bool WriteChartDxf(
    QIODevice& out, const ComputeModel& model, const ProjectProfile& project, int measuredSelection)
{
    return plat::WriteAll(out, ChartDxfText(model, project, measuredSelection));
}

bool SaveChartDxf(const std::string& path, const ComputeModel& model, const ProjectProfile& project,
    int measuredSelection, QString* error)
{
    // The whole text is built before the safe save starts, so a failure while drawing cannot leave
    // a partial file.
    return plat::SafeSaveBytes(
        QString::fromLocal8Bit(path.c_str()), ChartDxfText(model, project, measuredSelection), error);
}

std::string WithDxfExtension(const std::string& path) { return plat::WithExtension(path, ".dxf"); }

} // namespace compute
