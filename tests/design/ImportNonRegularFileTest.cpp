// A device, a FIFO or a folder chosen in an import dialog is refused before
// it is opened: no reader blocks in open or reads without end, and each page
// takes its "cannot read" path.
#include "NonRegularPaths.h"
#include "TransectPageFixture.h"

#include "common/CrossSectionFile.h"
#include "common/RoadFile.h"
#include "design/HorizonLandXmlImport.h"
#include "design/SectionDxfImport.h"
#include "design/SectionLandXmlImport.h"
#include "design/VerticalLandXmlImport.h"
#include "res/DesignFileIds.h"

#include <functional>

using namespace pagetest;

// Every design-file reader is run on every path from NonRegularPaths. A reader's first value is
// true only when it reports success but yields nothing, which is a quiet acceptance the test
// rejects. Its error text must also name the path.
TEST(ImportNonRegularFile, EveryDesignReaderRefusesIt)
{
    struct Reader {
        const char* name;
        // Each reader returns that flag together with its error text.
        std::function<std::pair<bool, QString>(const QString&)> read;
    };
    const Reader readers[] = {
        { "RoadFile",
            [](const QString& p) {
                // For the .HLN/.VLN reader, the flag combines ok with an empty block list.
                const auto r = common::RoadFile::ReadFile(p);
                return std::pair(r.ok && r.blocks.empty(), r.error);
            } },
        { "CrossSectionFile",
            [](const QString& p) {
                const auto r = common::CrossSectionFile::ReadFile(p);
                return std::pair(r.ok && r.blocks.empty(), r.error);
            } },
        { "horizontal LandXML",
            [](const QString& p) {
                // The LandXML readers each check their own result list: alignments, profiles or
                // sections.
                const auto r = design::ReadHorizonLandXmlFile(p);
                return std::pair(r.ok && r.alignments.empty(), r.error);
            } },
        { "vertical LandXML",
            [](const QString& p) {
                const auto r = design::ReadVerticalLandXmlFile(p);
                return std::pair(r.ok && r.profiles.empty(), r.error);
            } },
        { "section LandXML",
            [](const QString& p) {
                const auto r = design::ReadSectionLandXmlFile(p);
                return std::pair(r.ok && r.sections.empty(), r.error);
            } },
        { "DXF",
            [](const QString& p) {
                // The DXF reader returns records rather than blocks.
                const auto r = design::ReadSectionDxfFile(p);
                return std::pair(r.ok && r.records.empty(), r.error);
            } },
    };
    const NonRegularPaths odd;
    for (const Reader& reader : readers) {
        for (const QString& path : odd.paths()) {
            const auto [ok, error] = reader.read(path);
            EXPECT_FALSE(ok) << reader.name << " " << path.toStdString();
            // The error has to contain the path so the user can see which file was refused.
            EXPECT_TRUE(error.contains(path)) << reader.name << " " << error.toStdString();
        }
    }
}

// This reuses the transect page fixture unchanged under a name of its own.
class TransectImportNonRegular : public TransectPageTest { };

TEST_F(TransectImportNonRegular, EveryFilterShowsTheFileMessage)
{
    AddSection("Kept");
    const NonRegularPaths odd;
    // Each of the import dialog's filters 1 to 3 is tried with every path.
    for (int filter : { 1, 2, 3 }) {
        for (const QString& path : odd.paths()) {
            // The added section makes the page ask about saving first. Answering No would allow
            // the section to be lost, yet it must survive because the import is refused.
            prompts.ExpectMessageId(IDS_ASK_SAVE, plat::IDNO); // the added section may go
            prompts.ExpectOpen({ path.toStdString() }, filter);
            // The message names the path, says why it is not a file, and states that the page is
            // unchanged, with a Stop icon.
            prompts.ExpectMessage(path.toStdString()
                    + " is not a file (a folder, a device or a pipe): there is nothing to import.\nThe page "
                      "was "
                      "left as it was.",
                plat::IDOK, plat::MsgIcon::Stop);
            Press(IDC_IMPORT);
            // A pending count of zero means every scripted prompt was used, so the question, the
            // open dialog and the message were all shown.
            EXPECT_EQ(prompts.pending(), 0u) << filter << " " << path.toStdString();
            // The page still holds only the section added before the imports.
            ASSERT_EQ(sections()->GetCount(), 1);
            EXPECT_EQ(sections()->GetText(0), "Kept");
        }
    }
}
