#include "design/CHorizonPage.h"

#include "platform/ListView.h"
#include "res/AppImages.h"
#include "res/DesignIds.h"

namespace design {

using namespace res;

namespace {

    DesignPageConfig HorizonConfig()
    {
        DesignPageConfig c;
        c.templateId = IDD_HORIZON_PAGE;
        c.slotCount = CHorizonPage::kAlignmentSlots;
        c.profileSection = "Horizon";
        c.filterStringId = IDS_HORIZON_FILTER;
        c.keyColumn = 1; // chainage
        c.keyEditId = IDC_CHAINAGE;
        c.columns = {
            { IDS_COL_INDEX, 60 },
            { IDS_COL_CHAINAGE, 80 },
            { IDS_COL_ELEMENT_TYPE, 80 },
            { IDS_COL_RADIUS, 100 },
            { IDS_COL_N, 100 },
            { IDS_COL_E, 100 },
        };
        c.roadFileNames = true;
        return c;
    }

} // namespace

CHorizonPage::CHorizonPage()
    : CDesignPage(HorizonConfig())
{
}

void CHorizonPage::InitPageControls()
{
    // Only this page's rows carry the application's small image.
    ElementList()->SetImageList(&res::SmallImageList());
}

} // namespace design
