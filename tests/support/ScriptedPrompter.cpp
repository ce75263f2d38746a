/*
 * Implements the scripted prompter. The Expect calls append steps to a queue. Each Message or File
 * call from the code under test records the request, takes the front step, checks the request
 * against it and answers from it. A mismatch adds a gtest failure and returns a harmless answer.
 * The constructor installs this prompter, keeping the one it replaced, and the destructor puts
 * that one back and fails for each step left unused.
 */
#include "ScriptedPrompter.h"

#include "platform/Resources.h"

#include <gtest/gtest.h>

namespace {
const char* kindName(int kind)
{
    // The indices follow the order of Step::Kind: Message 0, Open 1, Save 2.
    return kind == 0 ? "message box" : kind == 1 ? "open dialog" : "save dialog";
}
} // namespace

std::string ScriptedPrompter::expectedNext() const
{
    if (script_.empty())
        return " (nothing more was expected)";
    const Step& next = script_.front();
    return std::string(" (expected the ") + kindName(next.kind)
        + (next.kind == Step::Message ? " \"" + next.text + "\"" : std::string()) + ")";
}

ScriptedPrompter::ScriptedPrompter()
    : previous_(plat::SetPrompter(this))
{
}

ScriptedPrompter::~ScriptedPrompter()
{
    plat::SetPrompter(previous_);
    // Each step still queued is a prompt the code under test never showed.
    for (const Step& step : script_)
        ADD_FAILURE() << "expected " << kindName(step.kind) << " was never shown"
                      << (step.kind == Step::Message ? ": \"" + step.text + "\"" : std::string());
}

ScriptedPrompter& ScriptedPrompter::ExpectMessage(const std::string& text, int answer,
    std::optional<plat::MsgIcon> icon, std::optional<plat::MsgButtons> buttons)
{
    Step step;
    step.kind = Step::Message;
    step.text = text;
    // An empty text turns the text check off rather than expecting an empty message.
    step.anyText = text.empty();
    step.answer = answer;
    step.icon = icon;
    step.buttons = buttons;
    script_.push_back(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectMessageId(
    int stringId, int answer, std::optional<plat::MsgIcon> icon, std::optional<plat::MsgButtons> buttons)
{
    const std::string text = plat::LoadString(stringId);
    // EXPECT_FALSE lets the test go on, so an unknown ID still queues a step; its empty text then
    // matches any message.
    EXPECT_FALSE(text.empty()) << "string " << stringId << " is not in the tables";
    return ExpectMessage(text, answer, icon, buttons);
}

ScriptedPrompter& ScriptedPrompter::ExpectOpen(std::vector<std::string> paths, int filterIndex)
{
    Step step;
    step.kind = Step::Open;
    step.paths = std::move(paths);
    step.filterIndex = filterIndex;
    script_.push_back(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectSave(const std::string& path, int filterIndex)
{
    Step step;
    step.kind = Step::Save;
    step.paths = { path };
    step.filterIndex = filterIndex;
    script_.push_back(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectOpenCancel()
{
    Step step;
    step.kind = Step::Open;
    step.cancel = true;
    script_.push_back(step);
    return *this;
}

ScriptedPrompter& ScriptedPrompter::ExpectSaveCancel()
{
    Step step;
    step.kind = Step::Save;
    step.cancel = true;
    script_.push_back(step);
    return *this;
}

int ScriptedPrompter::Message(const plat::MessageRequest& request)
{
    // The request is recorded before any check, so messages() lists unexpected prompts too.
    messages_.push_back(request);
    // A Yes/No box gets IDNO, an Ok box IDOK, and any other set of buttons IDCANCEL.
    const int harmless = request.buttons == plat::MsgButtons::Ok ? plat::IDOK
        : request.buttons == plat::MsgButtons::YesNo             ? plat::IDNO
                                                                 : plat::IDCANCEL;
    if (script_.empty() || script_.front().kind != Step::Message) {
        ADD_FAILURE() << "unexpected message box: \"" << request.text << "\"" << expectedNext();
        if (!script_.empty())
            script_.pop_front(); // the script is off: report once, not again at the end
        return harmless;
    }
    // The step is copied before pop_front destroys the front element.
    const Step step = script_.front();
    script_.pop_front();
    // A wrong text returns the harmless answer, while a wrong icon or wrong buttons only fail and
    // still return the scripted answer.
    if (!step.anyText && step.text != request.text) {
        ADD_FAILURE() << "message box shows \"" << request.text << "\", expected \"" << step.text << "\"";
        return harmless;
    }
    if (step.icon && *step.icon != request.icon)
        ADD_FAILURE() << "message box \"" << request.text << "\" has icon " << static_cast<int>(request.icon)
                      << ", expected " << static_cast<int>(*step.icon);
    if (step.buttons && *step.buttons != request.buttons)
        ADD_FAILURE() << "message box \"" << request.text << "\" has buttons "
                      << static_cast<int>(request.buttons) << ", expected "
                      << static_cast<int>(*step.buttons);
    return step.answer;
}

plat::FileResult ScriptedPrompter::File(const plat::FileRequest& request)
{
    files_.push_back(request);
    plat::FileResult result;
    // The request's filter index is kept unless the step overrides it.
    result.filterIndex = request.filterIndex;
    const Step::Kind kind = request.open ? Step::Open : Step::Save;
    if (script_.empty() || script_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << " (filter \"" << request.filter << "\")"
                      << expectedNext();
        if (!script_.empty())
            script_.pop_front();
        return result;
    }
    const Step step = script_.front();
    script_.pop_front();
    // A cancel step returns before ok is set, with no paths and the request's filter index.
    if (step.cancel)
        return result;
    result.ok = true;
    result.paths = step.paths;
    // A filter index of 0 keeps the preset one; ExpectOpen(paths, 2) on a request preset to 1
    // returns 2.
    if (step.filterIndex > 0)
        result.filterIndex = step.filterIndex;
    return result;
}
