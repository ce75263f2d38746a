#include "DesignPageFields.h"

namespace res {

namespace {

    bool HoldsControl(const plat::DialogTemplate& t, int id)
    {
        for (const plat::ControlTemplate& c : t.controls) {
            if (c.id == id)
                return true;
        }
        return false;
    }

} // namespace

void AddPageFields(int templateId, const plat::ControlTemplate* fields, std::size_t count)
{
    const plat::DialogTemplate* frame = plat::FindDialogTemplate(templateId);
    if (!frame)
        return;
    // Statics carry no id; the first field with one tells whether the fields
    // were added before, so a second registration adds no second set.
    for (std::size_t i = 0; i < count; ++i) {
        if (fields[i].id != -1) {
            if (HoldsControl(*frame, fields[i].id))
                return;
            break;
        }
    }
    plat::DialogTemplate t = *frame;
    t.controls.insert(t.controls.end(), fields, fields + count);
    plat::AddDialogTemplate(std::move(t));
}

} // namespace res
