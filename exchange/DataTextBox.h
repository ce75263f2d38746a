// The data edit of the main dialog (received text, or the text loaded for
// upload) as bytes. The edit shows every byte through one fixed mapping and
// gives back exactly the bytes it was given plus what the user typed; a
// growing text is shown by appending its new part, never by redoing it all.
#pragma once

#include <QString>

#include <string>
#include <string_view>

class QPlainTextEdit;

namespace kes {

// Bytes to the edit's characters: byte b is the character U+00bb (ISO 8859-1),
// CR LF is a line break, a CR or LF on its own is U+240D or U+240A.
QString BytesToBoxText(std::string_view bytes);
// Back from the edit's raw text: a line break (U+2029, U+2028 or LF) is
// CR LF, U+240D CR, U+240A LF, U+0000..U+00FF their byte; any other
// character (typed beyond that range) is '?'.
std::string BoxTextToBytes(QStringView text);

class DataTextBox {
public:
    // `edit` is not owned. Its undo history is switched off: a download
    // appends to the text many times a second.
    explicit DataTextBox(QPlainTextEdit* edit);

    // True when the user changed the text since it was last shown or read.
    bool Edited() const;
    // The bytes the edit holds now.
    std::string Read();
    // Makes the edit show `bytes`, changing only what differs from what it
    // shows: it keeps the longest common beginning.
    void Show(const std::string& bytes);
    // The same when the caller knows that the first `keep` bytes shown are
    // those of `bytes` (a download appended to them): no comparison of the
    // text before them.
    void Show(const std::string& bytes, std::size_t keep);
    // What the edit shows, as bytes (valid while not Edited()).
    const std::string& shown() const { return shown_; }

private:
    QPlainTextEdit* edit_;
    std::string shown_;
    int revision_ = -1;
};

} // namespace kes
