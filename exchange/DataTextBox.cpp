#include "exchange/DataTextBox.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace kes {

namespace {

    constexpr char16_t kLoneCr = 0x240D;
    constexpr char16_t kLoneLf = 0x240A;

    // Characters the edit shows for bytes[from, size): CR LF counts one.
    std::size_t ShownLength(const std::string& bytes, std::size_t from)
    {
        std::size_t n = bytes.size() - from;
        for (std::size_t i = from; i + 1 < bytes.size(); ++i)
            if (bytes[i] == '\r' && bytes[i + 1] == '\n')
                --n, ++i;
        return n;
    }

} // namespace

QString BytesToBoxText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            text += QLatin1Char('\n');
            ++i;
        } else if (b == '\r') {
            text += QChar(kLoneCr);
        } else if (b == '\n') {
            text += QChar(kLoneLf);
        } else {
            text += QChar(b);
        }
    }
    return text;
}

std::string BoxTextToBytes(QStringView text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' || c == u'\r')
            bytes += "\r\n";
        else if (c == kLoneCr)
            bytes += '\r';
        else if (c == kLoneLf)
            bytes += '\n';
        else
            bytes += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return bytes;
}

DataTextBox::DataTextBox(QPlainTextEdit* edit)
    : edit_(edit)
{
    edit_->document()->setUndoRedoEnabled(false);
    revision_ = edit_->document()->revision();
    shown_ = Read();
}

bool DataTextBox::Edited() const { return edit_->document()->revision() != revision_; }

std::string DataTextBox::Read()
{
    // The raw text: toPlainText() would turn U+00A0 (byte 0xA0) into a blank.
    shown_ = BoxTextToBytes(edit_->document()->toRawText());
    revision_ = edit_->document()->revision();
    return shown_;
}

void DataTextBox::Show(const std::string& bytes)
{
    const auto differ = std::mismatch(shown_.begin(), shown_.end(), bytes.begin(), bytes.end());
    Show(bytes, static_cast<std::size_t>(differ.first - shown_.begin()));
}

void DataTextBox::Show(const std::string& bytes, std::size_t keep)
{
    if (Edited())
        Read();
    keep = std::min({ keep, shown_.size(), bytes.size() });
    // A line break is one character for CR LF: never keep half of one, and
    // let a CR shown alone join the LF that now follows it.
    if (keep > 0 && shown_[keep - 1] == '\r'
        && ((keep < shown_.size() && shown_[keep] == '\n') || (keep < bytes.size() && bytes[keep] == '\n')))
        --keep;
    if (keep == shown_.size() && keep == bytes.size())
        return;

    QTextDocument* doc = edit_->document();
    const int end = doc->characterCount() - 1;
    QTextCursor cursor(doc);
    cursor.setPosition(end - static_cast<int>(ShownLength(shown_, keep)));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(BytesToBoxText(std::string_view(bytes).substr(keep)));
    shown_.replace(keep, std::string::npos, bytes, keep);
    revision_ = doc->revision();
}

} // namespace kes
