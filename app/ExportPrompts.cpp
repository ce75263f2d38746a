/*
 * Thin wrappers over the platform prompter: a save dialog whose replace question uses the
 * project's own string, and an error box with the stop icon.
 */
#include "ExportPrompts.h"

#include "platform/Prompter.h"
#include "res/ComputeCalcIds.h"

namespace app {

std::string AskExportPath(const std::string& filter, std::string (*finish)(const std::string&))
{
    plat::FileRequest request;
    request.filter = filter;
    return plat::AskSavePath(request, finish, res::IDS_REPLACE_FILE);
}

void TellWriteFailed(const std::string& error)
{
    plat::MessageBox(error, plat::MsgButtons::Ok, plat::MsgIcon::Stop);
}

} // namespace app
