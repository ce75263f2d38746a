// The default prompter: real Qt message boxes and file dialogs.
#pragma once

#include "platform/Prompter.h"

#include <QString>
#include <QStringList>

namespace plat {

class QtPrompter : public Prompter {
public:
    int Message(const MessageRequest& request) override;
    FileResult File(const FileRequest& request) override;

    // Qt name filters for `filter`, one per entry, matching without regard to
    // case ("*.HLN" becomes "*.[hH][lL][nN]"); the label is what the user sees.
    static QStringList QtNameFilters(const std::string& filter);
};

} // namespace plat
