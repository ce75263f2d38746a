#include "exchange/DataTextBox.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kes {

namespace {

    constexpr char16_t kLoneCr = 0x240D;
    constexpr char16_t kLoneLf = 0x240A;
    constexpr char16_t kStandIn = 0xF700; // + the byte
    constexpr int kContinued = 1; // block user state: no line end before it
    // A character needs at most this many bytes in any local encoding.
    constexpr std::size_t kMaxCharBytes = 4;

    bool HasOwnMeaning(char32_t c)
    {
        return (c >= kStandIn && c <= kStandIn + 0xFF) || c == kLoneCr || c == kLoneLf || c == 0x2028
            || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC;
    }

    // The character of the local encoding that bytes[i...] start with,
    // appended to `out`; its length in bytes, 0 when the bytes start none
    // (or one that must be shown byte by byte).
    std::size_t DecodeCharacter(std::string_view bytes, std::size_t i, QString& out)
    {
        for (std::size_t n = 1; n <= kMaxCharBytes && i + n <= bytes.size(); ++n) {
            const QString s = QString::fromLocal8Bit(bytes.data() + i, static_cast<qsizetype>(n));
            char32_t c;
            if (s.size() == 1 && !s[0].isSurrogate())
                c = s[0].unicode();
            else if (s.size() == 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate())
                c = QChar::surrogateToUcs4(s[0], s[1]);
            else
                continue;
            // The replacement character stands for bytes that are not text
            // unless the bytes are its own encoding.
            const QByteArray back = s.toLocal8Bit();
            if (back.size() != static_cast<qsizetype>(n)
                || std::memcmp(back.data(), bytes.data() + i, n) != 0)
                continue;
            if (HasOwnMeaning(c))
                return 0;
            out += s;
            return n;
        }
        return 0;
    }

    // One piece of shown bytes: a line break, or what the edit shows for
    // bytes[i, i + bytes).
    struct Piece {
        std::size_t bytes = 0;
        bool lineBreak = false;
        bool standIn = false;
    };

    // The piece at bytes[i] (i < size), its characters appended to `out`
    // (nothing for a line break).
    Piece NextPiece(std::string_view bytes, std::size_t i, QString& out)
    {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            return { 2, true, false };
        if (b == '\r') {
            out += QChar(kLoneCr);
            return { 1, false, false };
        }
        if (b == '\n') {
            out += QChar(kLoneLf);
            return { 1, false, false };
        }
        if (b < 0x80) {
            out += QChar(b);
            return { 1, false, false };
        }
        if (const std::size_t n = DecodeCharacter(bytes, i, out))
            return { n, false, false };
        out += QChar(static_cast<char16_t>(kStandIn + b));
        return { 1, false, true };
    }

} // namespace

QString BytesToBoxText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        const Piece p = NextPiece(bytes, i, text);
        if (p.lineBreak)
            text += QLatin1Char('\n');
        i += p.bytes;
    }
    return text;
}

std::string BoxTextToBytes(QStringView text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype runFrom = 0; // characters still to be encoded
    auto flush = [&](qsizetype upTo) {
        if (upTo > runFrom)
            bytes += text.mid(runFrom, upTo - runFrom).toLocal8Bit().toStdString();
    };
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t c = text[k].unicode();
        const char* lineEnd = nullptr;
        char byte = 0;
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' || c == u'\r')
            lineEnd = "\r\n";
        else if (c == kLoneCr)
            byte = '\r';
        else if (c == kLoneLf)
            byte = '\n';
        else if (c >= kStandIn && c <= kStandIn + 0xFF)
            byte = static_cast<char>(c - kStandIn);
        else
            continue;
        flush(k);
        runFrom = k + 1;
        if (lineEnd)
            bytes += lineEnd;
        else
            bytes += byte;
    }
    flush(text.size());
    return bytes;
}

bool DataTextBox::HasRoomFor(std::string_view bytes)
{
    // Two characters of 16 bits per byte at most (the converted text and the
    // document's own copy, plus the copy the edit makes on the way), and
    // what a block costs the document and its layout.
    constexpr std::size_t kPerByte = 6;
    constexpr std::size_t kPerBlock = 256;
    const std::size_t blocks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'))
        + bytes.size() / kMaxBlockBytes + 1;
    const std::size_t need = kPerByte * bytes.size() + kPerBlock * blocks;
    // Kept in a volatile, so the request is not optimised away.
    void* volatile probe = std::malloc(need);
    const bool room = probe != nullptr;
    std::free(probe);
    return room;
}

DataTextBox::DataTextBox(QPlainTextEdit* edit)
    : edit_(edit)
{
    edit_->document()->setUndoRedoEnabled(false);
    QObject::connect(
        edit_->document(), &QTextDocument::contentsChange, edit_, [this](int position, int, int added) {
            if (!showing_)
                OnUserChange(position, added);
        });
    ReadStates();
    Read();
}

void DataTextBox::ReadStates()
{
    states_.clear();
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
        states_.push_back(block.userState());
}

void DataTextBox::OnUserChange(int position, int added)
{
    const QTextDocument* doc = edit_->document();
    QTextBlock first = doc->findBlock(position);
    const auto count = static_cast<std::size_t>(doc->blockCount());
    const auto b = static_cast<std::size_t>(std::max(first.blockNumber(), 0));
    if (first.isValid() && b < states_.size())
        first.setUserState(states_[b]);
    // The blocks after the last one the change reaches are those that
    // followed it before.
    QTextBlock last = doc->findBlock(position + added);
    if (!last.isValid())
        last = doc->lastBlock();
    const std::size_t e = std::max(b, static_cast<std::size_t>(std::max(last.blockNumber(), 0)));
    const std::size_t tail = e < count ? count - 1 - e : 0;
    if (!first.isValid() || b > states_.size() || tail > states_.size() - b) {
        ReadStates();
        dirtyFrom_ = 0;
        cleanTail_ = 0;
        return;
    }
    std::vector<int> changed;
    for (QTextBlock k = first; k.isValid() && static_cast<std::size_t>(k.blockNumber()) <= e; k = k.next())
        changed.push_back(k.userState());
    states_.erase(
        states_.begin() + static_cast<std::ptrdiff_t>(b), states_.end() - static_cast<std::ptrdiff_t>(tail));
    states_.insert(states_.begin() + static_cast<std::ptrdiff_t>(b), changed.begin(), changed.end());
    cleanTail_ = dirtyFrom_ == std::string::npos ? tail : std::min(cleanTail_, tail);
    dirtyFrom_ = std::min(dirtyFrom_, b);
}

bool DataTextBox::Edited() const { return edit_->document()->revision() != revision_; }

std::string DataTextBox::Read()
{
    Sync();
    return shown_;
}

std::size_t DataTextBox::ApplyEdits(std::string& bytes)
{
    const std::size_t before = shown_.size();
    const Change c = Sync();
    if (c.at == std::string::npos)
        return std::string::npos;
    if (bytes.size() != before || c.at + c.removed > bytes.size()) {
        bytes = shown_;
        return 0;
    }
    bytes.replace(c.at, c.removed, shown_, c.at, c.added);
    return c.at;
}

DataTextBox::Change DataTextBox::Sync()
{
    Change change;
    if (!Edited())
        return change;
    const QTextDocument* doc = edit_->document();
    const auto count = static_cast<std::size_t>(doc->blockCount());
    const std::size_t oldCount = blockStarts_.size();
    const std::size_t b = dirtyFrom_;
    if (b == std::string::npos || b >= count || b >= oldCount || cleanTail_ >= count - b
        || cleanTail_ >= oldCount - b) {
        const std::size_t before = shown_.size();
        ReadBlocks();
        change = { 0, before, shown_.size() };
    } else {
        // Only the blocks from b up to the unchanged tail are read again; the
        // line break before block b stays with the bytes before it.
        const std::size_t from = blockStarts_[b];
        const std::size_t oldTail = oldCount - cleanTail_;
        const std::size_t newTail = count - cleanTail_;
        std::string middle;
        std::vector<std::size_t> starts;
        bool asShown = true;
        QTextBlock block = doc->findBlockByNumber(static_cast<int>(b));
        for (std::size_t k = b; k < newTail; ++k, block = block.next()) {
            if (k > b && block.userState() != kContinued)
                middle += "\r\n";
            starts.push_back(from + middle.size());
            const QString text = block.text();
            const std::string bytes = BoxTextToBytes(text);
            middle += bytes;
            if (asShown && BytesToBoxText(bytes) != text)
                asShown = false;
        }
        // `block` is now the first of the unchanged tail, with its line break.
        const std::size_t oldEnd = cleanTail_ == 0
            ? shown_.size()
            : blockStarts_[oldTail] - (block.userState() == kContinued ? 0 : 2);
        change = { from, oldEnd - from, middle.size() };
        shown_.replace(from, oldEnd - from, middle);
        const std::size_t shift = middle.size() - (oldEnd - from); // modulo 2^n: may shift back
        for (std::size_t k = oldTail; k < oldCount; ++k)
            blockStarts_[k] += shift;
        blockStarts_.erase(blockStarts_.begin() + static_cast<std::ptrdiff_t>(b),
            blockStarts_.begin() + static_cast<std::ptrdiff_t>(oldTail));
        blockStarts_.insert(
            blockStarts_.begin() + static_cast<std::ptrdiff_t>(b), starts.begin(), starts.end());
        if (!asShown)
            blockStarts_.clear();
    }
    revision_ = doc->revision();
    dirtyFrom_ = std::string::npos;
    cleanTail_ = 0;
    return change;
}

void DataTextBox::ReadBlocks()
{
    shown_.clear();
    blockStarts_.clear();
    bool asShown = true;
    const QTextDocument* doc = edit_->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin() && block.userState() != kContinued)
            shown_ += "\r\n";
        blockStarts_.push_back(shown_.size());
        // The raw text: QTextDocument::toPlainText() would turn U+00A0 into a blank.
        const QString text = block.text();
        const std::string bytes = BoxTextToBytes(text);
        shown_ += bytes;
        // What the user typed may show otherwise than these bytes would be
        // shown (a separator typed into a line, characters joined into a
        // stand-in's neighbour): then the next Show redoes the edit whole.
        if (asShown && BytesToBoxText(bytes) != text)
            asShown = false;
    }
    if (!asShown)
        blockStarts_.clear();
}

std::size_t DataTextBox::BlockOf(std::size_t at) const
{
    const auto next = std::upper_bound(blockStarts_.begin(), blockStarts_.end(), at);
    return static_cast<std::size_t>(next - blockStarts_.begin()) - 1;
}

void DataTextBox::Show(const std::string& bytes)
{
    Sync();
    const auto differ = std::mismatch(shown_.begin(), shown_.end(), bytes.begin(), bytes.end());
    Show(bytes, static_cast<std::size_t>(differ.first - shown_.begin()));
}

void DataTextBox::Show(const std::string& bytes, std::size_t keep)
{
    Sync();
    QTextDocument* doc = edit_->document();
    if (blockStarts_.empty()) {
        // The edit shows what these bytes would not show: start again.
        showing_ = true;
        doc->clear();
        showing_ = false;
        ReadStates();
        blockStarts_.push_back(0);
        shown_.clear();
        keep = 0;
    }
    keep = std::min({ keep, shown_.size(), bytes.size() });
    // A line break is one character for CR LF: never keep half of one, and
    // let a CR shown alone join the LF that now follows it.
    if (keep > 0 && shown_[keep - 1] == '\r'
        && ((keep < shown_.size() && shown_[keep] == '\n') || (keep < bytes.size() && bytes[keep] == '\n')))
        --keep;

    // The pieces before `keep` in its block (and in the block it goes on
    // from), as they were shown: a piece that `keep` cuts is shown again, and
    // so are stand-ins for the first bytes of a character that the end of the
    // shown bytes cut off.
    std::size_t b = BlockOf(keep);
    auto isContinued
        = [this](std::size_t block) { return block < states_.size() && states_[block] == kContinued; };
    // Pieces never reach over the end of their block, as when they were shown.
    auto blockEnd = [&](std::size_t block) {
        if (block + 1 >= blockStarts_.size())
            return shown_.size();
        return blockStarts_[block + 1] - (isContinued(block + 1) ? 0 : 2);
    };
    std::size_t walkBlock = b > 0 && keep - blockStarts_[b] < kMaxCharBytes && isContinued(b) ? b - 1 : b;
    struct Shown {
        std::size_t at;
        qsizetype chars;
        bool standIn;
    };
    std::vector<Shown> pieces;
    {
        QString sink;
        std::size_t block = walkBlock;
        std::string_view upToBlockEnd = std::string_view(shown_).substr(0, blockEnd(block));
        for (std::size_t i = blockStarts_[walkBlock]; i < keep;) {
            if (i == upToBlockEnd.size()) {
                if (block != walkBlock) {
                    // The blocks do not hold these bytes (cannot be): show
                    // everything again rather than cut in the wrong place.
                    keep = 0;
                    walkBlock = 0;
                    pieces.clear();
                    break;
                }
                pieces.push_back({ i, -1, false }); // where the next block starts
                upToBlockEnd = std::string_view(shown_).substr(0, blockEnd(++block));
                continue;
            }
            const qsizetype before = sink.size();
            const Piece p = NextPiece(upToBlockEnd, i, sink);
            if (i + p.bytes > keep) {
                keep = i;
                break;
            }
            pieces.push_back({ i, sink.size() - before, p.standIn });
            i += p.bytes;
        }
    }
    const std::size_t end = keep;
    for (std::size_t k = pieces.size(); k > 0; --k) {
        const Shown& p = pieces[k - 1];
        if (p.chars < 0)
            continue; // a block starts here: the character may go on before it
        if (!p.standIn || end - p.at >= kMaxCharBytes)
            break;
        keep = p.at;
    }
    if (keep == shown_.size() && keep == bytes.size())
        return;
    // Where `keep` lies in the edit.
    b = walkBlock;
    qsizetype inBlock = 0;
    for (std::size_t k = 0; k < pieces.size() && pieces[k].at < keep; ++k) {
        if (pieces[k].chars < 0) {
            b = walkBlock + 1;
            inBlock = 0;
        } else {
            inBlock += pieces[k].chars;
        }
    }
    if (b == walkBlock && b + 1 < blockStarts_.size() && keep == blockStarts_[b + 1]) {
        b = b + 1;
        inBlock = 0;
    }

    // What follows, with a further block where a line grows past the limit.
    std::string_view added = std::string_view(bytes).substr(keep);
    QString text;
    text.reserve(static_cast<qsizetype>(added.size()));
    std::vector<bool> continued;
    blockStarts_.resize(b + 1);
    std::size_t lineBytes = keep - blockStarts_[b];
    for (std::size_t i = 0; i < added.size();) {
        const qsizetype pieceAt = text.size();
        const Piece p = NextPiece(added, i, text);
        if (p.lineBreak) {
            text += QChar(QChar::ParagraphSeparator);
            continued.push_back(false);
            blockStarts_.push_back(keep + i + p.bytes);
            lineBytes = 0;
        } else {
            // A character cut off at the end may be completed by the next
            // bytes: keep its first stand-ins in this block.
            if (lineBytes > 0 && lineBytes + p.bytes > kMaxBlockBytes
                && (!p.standIn || lineBytes >= kMaxBlockBytes + kMaxCharBytes - 1)) {
                text.insert(pieceAt, QChar(QChar::ParagraphSeparator));
                continued.push_back(true);
                blockStarts_.push_back(keep + i);
                lineBytes = 0;
            }
            lineBytes += p.bytes;
        }
        i += p.bytes;
    }

    // Removing the blocks after the cut may leave the cut block with the
    // state of one of them: set it again, with those of the new blocks.
    QTextBlock block = doc->findBlockByNumber(static_cast<int>(b));
    const int cutState = block.userState();
    QTextCursor cursor(doc);
    cursor.setPosition(block.position() + static_cast<int>(inBlock));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    showing_ = true;
    cursor.insertText(text);
    showing_ = false;
    block = doc->findBlockByNumber(static_cast<int>(b));
    block.setUserState(cutState);
    block = block.next();
    states_.resize(b + 1);
    states_[b] = cutState;
    for (const bool c : continued) {
        block.setUserState(c ? kContinued : -1);
        states_.push_back(block.userState());
        block = block.next();
    }
    shown_.replace(keep, std::string::npos, bytes, keep);
    revision_ = doc->revision();
    dirtyFrom_ = std::string::npos;
    cleanTail_ = 0;
}

} // namespace kes
