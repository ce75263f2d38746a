// A prompter for tests: it expects the prompts in order, answers them, and
// records every prompt shown. Any prompt it did not expect fails the test
// (ADD_FAILURE) and gets a harmless answer (IDOK, IDNO for Yes/No, IDCANCEL
// where there is a Cancel, a cancelled file dialog); expectations left
// unanswered fail the test when it is destroyed.
//
//   ScriptedPrompter prompts;                       // installs itself
//   prompts.ExpectMessage("Enter a number.", plat::IDOK);
//   prompts.ExpectMessageId(10351, plat::IDYES);    // text of string 10351
//   prompts.ExpectOpen({"/tmp/a.tln"}, 1);          // file chosen, filter 1
//   prompts.ExpectSaveCancel();
//   ... press buttons ...
//   EXPECT_EQ(prompts.messages().size(), 2u);
#pragma once

#include "platform/Prompter.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class ScriptedPrompter : public plat::Prompter {
public:
    ScriptedPrompter(); // installs itself as the current prompter
    ~ScriptedPrompter() override; // restores the previous one; checks leftovers

    // Expect a message box. An empty `text` matches any text; `icon` and
    // `buttons` are checked when given. `answer` is IDOK, IDYES, IDNO or IDCANCEL.
    ScriptedPrompter& ExpectMessage(const std::string& text, int answer = plat::IDOK,
        std::optional<plat::MsgIcon> icon = std::nullopt,
        std::optional<plat::MsgButtons> buttons = std::nullopt);
    // The same with the text of string `stringId`.
    ScriptedPrompter& ExpectMessageId(int stringId, int answer = plat::IDOK,
        std::optional<plat::MsgIcon> icon = std::nullopt,
        std::optional<plat::MsgButtons> buttons = std::nullopt);
    // Expect an open (or save) dialog answered with `paths` and the 1-based
    // `filterIndex` (0: keep the preset index).
    ScriptedPrompter& ExpectOpen(std::vector<std::string> paths, int filterIndex = 0);
    ScriptedPrompter& ExpectSave(const std::string& path, int filterIndex = 0);
    ScriptedPrompter& ExpectOpenCancel();
    ScriptedPrompter& ExpectSaveCancel();

    // What was shown, in order.
    const std::vector<plat::MessageRequest>& messages() const { return messages_; }
    const std::vector<plat::FileRequest>& fileDialogs() const { return files_; }
    std::size_t pending() const { return script_.size(); }

    int Message(const plat::MessageRequest& request) override;
    plat::FileResult File(const plat::FileRequest& request) override;

private:
    struct Step {
        enum Kind { Message, Open, Save } kind = Message;
        std::string text;
        bool anyText = false;
        int answer = plat::IDOK;
        std::optional<plat::MsgIcon> icon;
        std::optional<plat::MsgButtons> buttons;
        bool cancel = false;
        std::vector<std::string> paths;
        int filterIndex = 0;
    };
    std::string expectedNext() const;

    std::deque<Step> script_;
    std::vector<plat::MessageRequest> messages_;
    std::vector<plat::FileRequest> files_;
    plat::Prompter* previous_;
};
