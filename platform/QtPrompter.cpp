/*
 * Implements the prompter with modal Qt widgets. Message builds a message box from the request's
 * caption, icon and button set, and turns the pressed button into an ID value. File builds a
 * non-native file dialog whose name filters come from QtNameFilters and reports the chosen paths
 * and filter. Both parent their dialog on the application's active window and block in exec()
 * until the user answers.
 */
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace plat {

namespace {

    // A Yes/No box must be answered by one of its buttons: Escape and the close
    // box would otherwise pick "No" for the user.
    class AnswerBox : public QMessageBox {
    public:
        using QMessageBox::QMessageBox;
        // Set only for the Yes/No button set; while false, the box behaves as a plain QMessageBox.
        bool mustAnswer = false;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            // Escape is consumed here so the base class never turns it into a button; every other
            // key goes on to QMessageBox.
            if (mustAnswer && event->key() == Qt::Key_Escape) {
                event->accept();
                return;
            }
            QMessageBox::keyPressEvent(event);
        }
        void closeEvent(QCloseEvent* event) override
        {
            // A close request arriving before any button was clicked (title-bar close, window
            // manager) is refused, so exec() can only end through Yes or No.
            if (mustAnswer && !clickedButton()) {
                event->ignore();
                return;
            }
            QMessageBox::closeEvent(event);
        }
    };

    // Makes a glob match either case by turning each letter into a two-letter class, so "*.hln"
    // gives "*.[hH][lL][nN]". Each byte is read as Latin-1, and non-letters, wildcards included,
    // pass unchanged.
    QString caseFreePattern(const std::string& pattern)
    {
        QString out;
        for (char c : pattern) {
            const QChar ch = QChar::fromLatin1(c);
            if (ch.isLetter())
                out += QLatin1Char('[') + ch.toLower() + ch.toUpper() + QLatin1Char(']');
            else
                out += ch;
        }
        return out;
    }

    // May be null when no window of the application is active; the dialog then opens as a
    // top-level window.
    QWidget* dialogParent() { return QApplication::activeWindow(); }

} // namespace

QStringList QtPrompter::QtNameFilters(const std::string& filter)
{
    QStringList out;
    for (const FilterEntry& entry : ParseFilter(filter)) {
        QStringList patterns;
        for (const std::string& p : entry.patterns)
            patterns << caseFreePattern(p);
        // Patterns are space-joined after the label: an entry labelled "Lines" with pattern
        // "*.hln" becomes "Lines (*.[hH][lL][nN])".
        out << QString::fromLocal8Bit(entry.label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                + QLatin1Char(')');
    }
    return out;
}

int QtPrompter::Message(const MessageRequest& request)
{
    AnswerBox box(dialogParent());
    // An empty caption falls back to MessageCaption(); caption and text are read in the local
    // 8-bit encoding.
    box.setWindowTitle(QString::fromLocal8Bit(request.caption.empty() ? MessageCaption() : request.caption));
    box.setText(QString::fromLocal8Bit(request.text));
    switch (request.icon) {
    case MsgIcon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    // None leaves the box without an icon.
    case MsgIcon::None:
        break;
    }
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Only this set blocks Escape and the close box; YesNoCancel does not set it.
        box.mustAnswer = true;
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const int answer = box.exec();
    switch (answer) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        break;
    }
    // A box with only OK closed by Escape still reads as OK.
    return request.buttons == MsgButtons::OkCancel ? IDCANCEL : IDOK;
}

FileResult QtPrompter::File(const FileRequest& request)
{
    QFileDialog dialog(dialogParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // With details hidden, the filter box shows only labels, which is why the selected filter is
    // later compared with the labels as well.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (request.open)
        dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromLocal8Bit(request.title));
    if (!request.defaultExt.empty())
        dialog.setDefaultSuffix(QString::fromLocal8Bit(request.defaultExt));
    const QStringList filters = QtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request's filterIndex is 1-based; out of range it falls back to the first, so with
        // two filters a value of 3 or 0 selects filter 1.
        const int index
            = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters.at(index - 1));
    }
    if (!request.initialDir.empty())
        dialog.setDirectory(QString::fromLocal8Bit(request.initialDir));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromLocal8Bit(request.initialName));

    FileResult result;
    // On cancel, the result keeps the caller's filter index and ok stays false.
    result.filterIndex = request.filterIndex;
    if (dialog.exec() != QDialog::Accepted)
        return result;
    result.ok = true;
    for (const QString& path : dialog.selectedFiles())
        result.paths.push_back(path.toLocal8Bit().toStdString());
    // With the details hidden the dialog reports the label alone.
    const QString selected = dialog.selectedNameFilter();
    const std::vector<FilterEntry> entries = ParseFilter(request.filter);
    // Both filters and entries come from ParseFilter(request.filter), so index i names the same
    // entry in each; a match is stored 1-based.
    for (int i = 0; i < filters.size(); ++i)
        if (selected == filters[i]
            || selected == QString::fromLocal8Bit(entries[static_cast<std::size_t>(i)].label)) {
            result.filterIndex = i + 1;
            break;
        }
    // An accepted dialog that returned no path still reports failure.
    result.ok = !result.paths.empty();
    return result;
}

} // namespace plat
