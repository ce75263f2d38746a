#include "DesignIds.h"
#include "DesignPageFields.h"
#include "Groups.h"
#include "VerticalIds.h"

#include "platform/Resources.h"

namespace res {

namespace {

    using plat::ControlKind;
    using plat::ControlTemplate;

    const plat::StringEntry kStrings[] = {
        { IDS_VERTICAL_READ_FAILED, "The vertical alignment file could not be read:\n%s" },
        { IDS_VERTICAL_SAVE_FAILED, "The vertical alignment file was not saved:\n%s" },
        { IDS_VERTICAL_REPLACE_FILE, "%s already exists.\nDo you want to replace it?" },
        { IDS_VERTICAL_TOO_MANY, "The file holds %d alignments; only the first 100 were imported." },
    };

    constexpr unsigned kEditStyle = plat::kAutoHScroll | plat::kStaticEdge;

    // The page's own fields, inside the element group above the list.
    const ControlTemplate kFields[] = {
        { -1, ControlKind::Static, "Chainage:", 128, 20, 35, 8 },
        { IDC_CHAINAGE, ControlKind::Edit, "", 165, 17, 60, 15, kEditStyle },
        { -1, ControlKind::Static, "Radius:", 233, 20, 26, 8 },
        { IDC_VERTICAL_RADIUS, ControlKind::Edit, "", 270, 17, 60, 15, kEditStyle },
        { -1, ControlKind::Static, "Height:", 128, 60, 35, 8 },
        { IDC_HEIGHT, ControlKind::Edit, "", 165, 57, 60, 15, kEditStyle },
        { -1, ControlKind::Static, "Tangent Length:", 233, 56, 34, 17 }, // two lines
        { IDC_TANGENT_LENGTH, ControlKind::Edit, "", 270, 57, 60, 15, kEditStyle },
    };

} // namespace

void RegisterVerticalResources()
{
    plat::AddStrings(kStrings, std::size(kStrings));
    // The frame's template 133 is registered with the design pages; the
    // vertical page adds its fields to it.
    AddPageFields(IDD_VERTICAL_PAGE, kFields, std::size(kFields));
}

} // namespace res
