// Painting can leave the upper halves of the AVX registers marked in use,
// which slows SSE code after it. The platform clears that state before the
// pages' control handlers run, so their numeric work runs at full speed. Read from the processor; skipped
// where it cannot tell (no AVX, or no way to read what is in use).
#include "platform/VectorState.h"
#include "TestDialogs.h"
#include "UpperVectorState.h"
#include "UserActions.h"
#include "platform/ComboBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using probe::UpperState;

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Writes a 256-bit value into ymm0, as AVX code that skips vzeroupper does.
__attribute__((target("avx"))) void SetUpperState()
{
    static const float one = 1.0f;
    __asm__ volatile("vbroadcastss %0, %%ymm0" : : "m"(one) : "xmm0");
}
#else
void SetUpperState() { }
#endif

// Whether this processor lets the test set the state and read it back.
bool CanSetAndRead()
{
    if (probe::ReadUpperVectorState() == UpperState::Unknown)
        return false;
    SetUpperState();
    return probe::ReadUpperVectorState() == UpperState::InUse;
}

} // namespace

TEST(VectorState, ClearingMarksTheUpperHalvesUnused)
{
    if (!CanSetAndRead())
        GTEST_SKIP() << "the upper vector state cannot be set and read here";
    plat::ClearUpperVectorState();
    EXPECT_STREQ(probe::UpperStateText(probe::ReadUpperVectorState()), "clear");
    // Clearing a clear state is harmless.
    plat::ClearUpperVectorState();
    EXPECT_STREQ(probe::UpperStateText(probe::ReadUpperVectorState()), "clear");
}

TEST(VectorState, HandlersStartWithTheUpperStateClear)
{
    if (!CanSetAndRead())
        GTEST_SKIP() << "the upper vector state cannot be set and read here";
    testdlg::Register();
    testdlg::ExchangePage page;
    ASSERT_TRUE(page.Create(nullptr));
    page.resize(600, 420);
    page.show();
    std::vector<std::string> seen;
    auto record = [&](const char* what) {
        seen.push_back(std::string(what) + ": " + probe::UpperStateText(probe::ReadUpperVectorState()));
    };
    page.onClicked(1054, [&] { record("button"); });
    page.onSelChange(1009, [&] { record("combo"); });
    page.comboBox(1009)->AddString("a");
    page.comboBox(1009)->AddString("b");

    SetUpperState();
    page.ClickButton(1054);
    SetUpperState();
    user::Choose(page.comboBox(1009), 1);

    EXPECT_EQ(seen, (std::vector<std::string> { "button: clear", "combo: clear" }));
}
