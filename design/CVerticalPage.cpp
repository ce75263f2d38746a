#include "design/CVerticalPage.h"

#include "res/DesignIds.h"

namespace design {

using namespace res;

namespace {

    DesignPageConfig VerticalConfig()
    {
        DesignPageConfig c;
        c.templateId = IDD_VERTICAL_PAGE;
        c.slotCount = CVerticalPage::kAlignmentSlots;
        c.profileSection = "Vertical";
        c.filterStringId = IDS_VERTICAL_FILTER;
        c.keyColumn = 1; // chainage
        c.keyEditId = IDC_CHAINAGE;
        c.columns = {
            { IDS_COL_INDEX, 60 },
            { IDS_COL_CHAINAGE, 80 },
            { IDS_COL_HEIGHT, 80 },
            { IDS_COL_RADIUS, 100 },
            { IDS_COL_TANGENT, 110 },
        };
        c.roadFileNames = true;
        return c;
    }

} // namespace

CVerticalPage::CVerticalPage()
    : CDesignPage(VerticalConfig())
{
}

} // namespace design
