/*
 * Checks the prompter layer behind MessageBox and FileDialog in two forms. ScriptedPrompter takes
 * a queue of expected prompts with their answers, installs itself as the current prompter while it
 * lives, records what was shown, and reports a gtest failure on an unexpected or mismatched prompt
 * or on expectations left over at its destruction. QtPrompter shows real Qt message boxes and file
 * dialogs; those tests install it with SetPrompter, act on the modal window from a zero-delay
 * timer and then restore the previous prompter. Filter strings of the form label|patterns|...||
 * are parsed, matched and turned into Qt name filters.
 */
#include "platform/Prompter.h"
#include "ScriptedPrompter.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(ScriptedPrompter, AnswersExpectedPromptsInOrderAndRecordsThem)
{
    ScriptedPrompter prompts;
    // Expectations are used up in the order given: a Yes/No question answered Yes, an open dialog
    // returning two files with the second filter, a cancelled save, then a message answered No.
    prompts.ExpectMessage("Are you sure to delete this element?", plat::IDYES, plat::MsgIcon::Question,
        plat::MsgButtons::YesNo);
    prompts.ExpectOpen({ "/tmp/a.TLN", "/tmp/b.TLN" }, 2);
    prompts.ExpectSaveCancel();
    prompts.ExpectMessage("", plat::IDNO); // any text

    EXPECT_EQ(plat::MessageBox(
                  "Are you sure to delete this element?", plat::MsgButtons::YesNo, plat::MsgIcon::Question),
        plat::IDYES);
    plat::FileRequest open;
    open.filter = "TLN File(*.TLN)|*.TLN|DXF File(*.dxf)|*.dxf||";
    open.multiSelect = true;
    const plat::FileResult chosen = plat::FileDialog(open);
    EXPECT_TRUE(chosen.ok);
    EXPECT_EQ(chosen.paths, (std::vector<std::string> { "/tmp/a.TLN", "/tmp/b.TLN" }));
    // Filter indexes count from 1, as the QtPrompter file dialog test also shows.
    EXPECT_EQ(chosen.filterIndex, 2);
    plat::FileRequest save;
    save.open = false;
    save.filterIndex = 3;
    const plat::FileResult cancelled = plat::FileDialog(save);
    EXPECT_FALSE(cancelled.ok);
    // A cancelled dialog reports the filter index it was asked with, here 3.
    EXPECT_EQ(cancelled.filterIndex, 3);
    EXPECT_EQ(plat::MessageBox("whatever", plat::MsgButtons::YesNo), plat::IDNO);

    // Both messages and both file dialogs are recorded, the cancelled one included, and no
    // expectation is left pending.
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_EQ(prompts.messages()[1].text, "whatever");
    ASSERT_EQ(prompts.fileDialogs().size(), 2u);
    EXPECT_EQ(prompts.fileDialogs()[0].filter, open.filter);
    EXPECT_EQ(prompts.pending(), 0u);
}

TEST(ScriptedPrompter, FailsOnPromptsItDidNotExpect)
{
    // Each block builds its own ScriptedPrompter, so every failure, including one reported from
    // its destructor, is raised inside the block that EXPECT_NONFATAL_FAILURE watches.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            EXPECT_EQ(plat::MessageBox("Boom", plat::MsgButtons::YesNo), plat::IDNO); // harmless answer
        },
        "unexpected message box: \"Boom\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.ExpectMessage("Enter a number.");
            plat::MessageBox("Enter a number between 0 and 1.");
        },
        "expected \"Enter a number.\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.ExpectMessage("Saved.", plat::IDOK, plat::MsgIcon::Information);
            plat::MessageBox("Saved.", plat::MsgButtons::Ok, plat::MsgIcon::Stop);
        },
        "has icon");
    // An expected open dialog does not match a save request, and the save gets a result that is
    // not ok.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.ExpectOpen({ "/tmp/x" });
            plat::FileRequest save;
            save.open = false;
            EXPECT_FALSE(plat::FileDialog(save).ok);
        },
        "unexpected save dialog");
}

TEST(ScriptedPrompter, FailsWhenExpectedPromptsAreLeftOver)
{
    // Leftover expectations are reported when the prompter is destroyed at the end of the block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompter prompts;
            prompts.ExpectMessage("Data are not all valid, please check!");
        },
        "was never shown: \"Data are not all valid, please check!\"");
}

TEST(ScriptedPrompter, RestoresThePreviousPrompter)
{
    // Prompters nest like a stack: each one, when destroyed, restores the prompter that was
    // current when it was built.
    plat::Prompter* outside = &plat::CurrentPrompter();
    {
        ScriptedPrompter outer;
        {
            ScriptedPrompter inner;
            EXPECT_EQ(&plat::CurrentPrompter(), &inner);
        }
        EXPECT_EQ(&plat::CurrentPrompter(), &outer);
    }
    EXPECT_EQ(&plat::CurrentPrompter(), outside);
}

TEST(FileFilters, ParseAndMatchWithoutRegardToCase)
{
    // Fields alternate between label and patterns and the list ends at "||"; patterns are split on
    // ';' with the spaces dropped.
    const std::vector<plat::FilterEntry> entries = plat::ParseFilter(
        "Horizontal Alignment(*.HLN)|*.HLN|LandXML(*.xml)|*.xml; *.XML|All Files (*.*)|*.*||");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].label, "Horizontal Alignment(*.HLN)");
    EXPECT_EQ(entries[1].patterns, (std::vector<std::string> { "*.xml", "*.XML" }));
    EXPECT_TRUE(plat::MatchesFilter("a.hln", entries[0].patterns));
    EXPECT_TRUE(plat::MatchesFilter("ROAD.HLN", entries[0].patterns));
    // The whole name must match, so a trailing ".bak" fails; "*.*" accepts a name ending in a dot,
    // and "?" matches one character after the last dot of "a.b.c".
    EXPECT_FALSE(plat::MatchesFilter("a.hln.bak", entries[0].patterns));
    EXPECT_TRUE(plat::MatchesFilter("noext.", entries[2].patterns));
    EXPECT_TRUE(plat::MatchesFilter("a.b.c", { "*.?" }));
    EXPECT_TRUE(plat::ParseFilter("").empty());
    EXPECT_EQ(plat::ParseFilter("Tools File(*.exe)|*.exe||").size(), 1u);

    const QStringList qt = plat::QtPrompter::QtNameFilters("Tools File(*.exe)|*.exe||");
    ASSERT_EQ(qt.size(), 1);
    // Each letter of a pattern becomes a bracket holding both its cases, so *.exe becomes
    // *.[eE][xX][eE], set in parentheses after the label.
    EXPECT_EQ(qt[0], QStringLiteral("Tools File(*.exe) (*.[eE][xX][eE])"));

    // The patterns the real dialog gets list files whatever their case.
    QTemporaryDir dir;
    for (const char* name : { "a.hln", "B.HLN", "c.Hln", "d.txt", "e.hln.bak" })
        QFile(dir.path() + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly);
    const QString filter = plat::QtPrompter::QtNameFilters("Horizontal Alignment(*.HLN)|*.HLN||").at(0);
    // The patterns are taken from inside the last pair of parentheses and split on spaces; d.txt
    // and e.hln.bak are left out of the listing.
    const QString patterns = filter.mid(filter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
    EXPECT_EQ(QDir(dir.path()).entryList(patterns.split(QLatin1Char(' ')), QDir::Files, QDir::Name),
        (QStringList { QStringLiteral("B.HLN"), QStringLiteral("a.hln"), QStringLiteral("c.Hln") }));
}

} // namespace

namespace {

// Runs `act` on the message box once it is up.
void whenBoxShows(std::function<void(QMessageBox*)> act)
{
    // The zero-delay timer fires inside the box's modal loop; ASSERT_NE there ends only the timer
    // callback.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

TEST(QtPrompter, YesNoBoxIsNotAnsweredByEscape)
{
    plat::QtPrompter real;
    plat::Prompter* previous = plat::SetPrompter(&real);
    bool stillOpen = false;
    whenBoxShows([&](QMessageBox* box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Neither Escape nor close() dismisses a Yes/No box, so it is still visible afterwards and
        // only the Yes click makes MessageBox return.
        QApplication::sendEvent(box, &escape);
        box->close();
        stillOpen = box->isVisible();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Galvora"));
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(plat::MessageBox(
                  "Are you sure to delete this element?", plat::MsgButtons::YesNo, plat::MsgIcon::Question),
        plat::IDYES);
    EXPECT_TRUE(stillOpen);

    whenBoxShows([](QMessageBox* box) {
        // Exclamation is shown with the warning icon.
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape); // an OK box closes with Escape
    });
    EXPECT_EQ(
        plat::MessageBox("Enter a number.", plat::MsgButtons::Ok, plat::MsgIcon::Exclamation), plat::IDOK);
    plat::SetPrompter(previous);
}

TEST(QtPrompter, YesNoCancelBoxAnswersEachButtonAndCancelsOnEscapeOrClose)
{
    plat::QtPrompter real;
    plat::Prompter* previous = plat::SetPrompter(&real);
    const std::function<void(QMessageBox*)> acts[] = {
        [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); },
        [](QMessageBox* box) { box->button(QMessageBox::No)->click(); },
        [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); },
        [](QMessageBox* box) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
        },
        [](QMessageBox* box) { box->close(); },
    };
    // Yes, No and Cancel each give their own result; Escape and closing the window both give
    // IDCANCEL.
    const int expected[] = { plat::IDYES, plat::IDNO, plat::IDCANCEL, plat::IDCANCEL, plat::IDCANCEL };
    for (std::size_t i = 0; i < std::size(acts); ++i) {
        int buttons = 0;
        // i is copied so each callback runs the action of its own round; buttons is checked after
        // MessageBox returns, to prove that all three buttons were shown.
        whenBoxShows([&, i](QMessageBox* box) {
            buttons = box->standardButtons();
            acts[i](box);
        });
        EXPECT_EQ(plat::MessageBox("Alignment / Cross-section changed, do you want to save it ?",
                      plat::MsgButtons::YesNoCancel, plat::MsgIcon::Question),
            expected[i])
            << "case " << i;
        EXPECT_EQ(buttons, int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
    }
    plat::SetPrompter(previous);
}

} // namespace

namespace {

TEST(QtPrompter, FileDialogPresetsAndReportsTheFilterIndex)
{
    QTemporaryDir dir;
    const QString existing = dir.path() + QStringLiteral("/road.hln");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    plat::QtPrompter real;
    plat::Prompter* previous = plat::SetPrompter(&real);

    plat::FileRequest open;
    open.filter = "Horizontal Alignment(*.HLN)|*.HLN|LandXML File(*.xml)|*.xml||";
    // Index 2 presets the LandXML filter before the dialog opens; choosing the first filter in the
    // dialog then reports 1.
    open.filterIndex = 2;
    open.initialDir = dir.path().toStdString();
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QStringList filters = dialog->nameFilters();
        ASSERT_EQ(filters.size(), 2);
        EXPECT_TRUE(
            dialog->selectedNameFilter().startsWith(QStringLiteral("LandXML"))); // preset before it opened
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->selectNameFilter(filters[0]);
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const plat::FileResult opened = plat::FileDialog(open);
    EXPECT_TRUE(opened.ok);
    EXPECT_EQ(opened.path(), existing.toStdString());
    EXPECT_EQ(opened.filterIndex, 1);

    plat::FileRequest save;
    save.open = false;
    save.filter = "Cross Section(*.TLN)|*.TLN||";
    // Accepting with only the initial name "out" gives out.TLN in initialDir, with the default
    // extension added.
    save.defaultExt = "TLN";
    save.initialDir = dir.path().toStdString();
    save.initialName = "out";
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const plat::FileResult saved = plat::FileDialog(save);
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.path(), (dir.path() + QStringLiteral("/out.TLN")).toStdString());

    // Closing the dialog counts as a cancel.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(plat::FileDialog(open).ok); // closed: cancelled
    plat::SetPrompter(previous);
}

} // namespace
