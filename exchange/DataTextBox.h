// The data edit of the main dialog (received text, or the text loaded for
// upload) as bytes. The edit shows the bytes as the rest of the program shows
// text (the local 8-bit encoding) and gives back exactly the bytes it was
// given plus what the user typed, in that same encoding; a growing text is
// shown by appending its new part, never by redoing it all.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace kes {

// How bytes are shown, one piece at a time:
// - CR LF is a line break; a CR or LF on its own is U+240D or U+240A;
// - a character of the local 8-bit encoding is that character;
// - a byte that starts no such character (bytes that are not text, or a
//   character cut off by the end of the bytes) is the stand-in U+F700 + byte.
// Characters that the edit or this mapping gives a meaning of their own
// (line and paragraph separators, the stand-ins, the two lone line-end
// signs, the document's frame marks) are shown byte by byte as stand-ins too,
// so every byte sequence comes back unchanged.
QString BytesToBoxText(std::string_view bytes);
// Back from the edit's text: a line break (U+2029, U+2028 or LF) is CR LF,
// U+240D CR, U+240A LF, a stand-in its byte, any other character its bytes
// in the local 8-bit encoding.
std::string BoxTextToBytes(QStringView text);

class DataTextBox {
public:
    // A line longer than this many bytes goes on in a further block of the
    // edit (no line end in the bytes), so that appending to it never lays out
    // more than this much again, however long the line grows.
    static constexpr std::size_t kMaxBlockBytes = 2048;

    // `edit` is not owned. Its undo history is switched off: a download
    // appends to the text many times a second.
    explicit DataTextBox(QPlainTextEdit* edit);

    // Whether memory can be had now for an edit showing `bytes` (its text,
    // the document's copy and a block per line): the request is made and
    // given back at once.
    static bool HasRoomFor(std::string_view bytes);

    // True when the user changed the text since it was last shown or read.
    bool Edited() const;
    // The bytes the edit holds now.
    std::string Read();
    // Makes `bytes`, which held what the edit showed when it was last shown
    // or read, hold what it shows now, changing only what the user changed:
    // a keystroke costs the same however long the text. Returns where the
    // bytes changed first (npos: not at all).
    std::size_t ApplyEdits(std::string& bytes);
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
    void ReadBlocks();
    // Brings shown_ up to what the edit shows, re-reading only the blocks
    // the user changed. Where shown_ changed: `at`, the bytes `removed` there
    // and the bytes now `added` in their place (npos at: no change).
    struct Change {
        std::size_t at = std::string::npos;
        std::size_t removed = 0;
        std::size_t added = 0;
    };
    Change Sync();
    std::size_t BlockOf(std::size_t at) const;
    // The user changed the edit from `position` on: keep the state of the
    // block there as it was before (see states_).
    void OnUserChange(int position, int added);
    void ReadStates();

    QPlainTextEdit* edit_;
    std::string shown_;
    // Where each block of the edit starts in shown_; a block that goes on
    // from the one before it (no line end between) carries kContinued as its
    // user state.
    std::vector<std::size_t> blockStarts_;
    // The user state of every block of the edit as it was after the last
    // change. When the user removes text across blocks, the edit gives the
    // joined block the state of the last block it took in, while its start
    // (and so whether a line end comes before it) is that of the first.
    std::vector<int> states_;
    bool showing_ = false; // the edit is being changed by Show
    int revision_ = -1;
    // Since shown_ was last brought up to the edit, the user changed only
    // blocks from dirtyFrom_ on, and not the last cleanTail_ blocks
    // (dirtyFrom_ npos: no change seen).
    std::size_t dirtyFrom_ = std::string::npos;
    std::size_t cleanTail_ = 0;
};

} // namespace kes
