/*
 * Keeps split pieces in one compact buffer and splits texts into it. SplitTextPieces finds where
 * the pieces start and counts delimiters to reserve all the room at once. ForEachPiece then pushes
 * each piece into the TextPieces buffer. The SplitText overloads copy the result out as strings.
 */
#include "exchange/SplitText.h"

#include <algorithm>

namespace kes {

TextPieces::TextPieces(std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        push_back(piece);
}

std::string_view TextPieces::operator[](std::size_t k) const
{
    // Piece k runs from the end of piece k-1, or 0, to ends_[k]; ends_ {3,3,7} gives pieces of 3,
    // 0 and 4 bytes, and k must be below size().
    const std::size_t from = k == 0 ? 0 : ends_[k - 1];
    return std::string_view(bytes_).substr(from, ends_[k] - from);
}

void TextPieces::push_back(std::string_view piece)
{
    bytes_ += piece;
    ends_.push_back(bytes_.size());
}

void TextPieces::reserve(std::size_t pieces, std::size_t bytes)
{
    ends_.reserve(pieces);
    bytes_.reserve(bytes);
}

std::vector<std::string> TextPieces::ToStrings() const
{
    std::vector<std::string> strings;
    strings.reserve(size());
    for (std::size_t k = 0; k < size(); ++k)
        strings.emplace_back((*this)[k]);
    return strings;
}

namespace detail {
    std::size_t FirstPieceAt(std::string_view text, char delimiter)
    {
        std::size_t start = 0;
        // Leading CR and white space are skipped, so with '\n' as delimiter leading blank lines
        // give no empty first piece.
        while (start < text.size()
            && (text[start] == '\r'
                || std::string_view(" \t\n\v\f").find(text[start]) != std::string_view::npos))
            ++start;
        // A text without a delimiter is not one piece: the instrument's lines
        // and fields always come with their separators.
        const std::size_t first = text.find(delimiter, start);
        if (first == std::string_view::npos || first == start)
            return std::string_view::npos;
        return start;
    }
} // namespace detail

TextPieces SplitTextPieces(std::string_view text, char delimiter, std::size_t roomForMore)
{
    TextPieces pieces;
    const std::size_t start = detail::FirstPieceAt(text, delimiter);
    if (start == std::string_view::npos) {
        // The caller's room is taken even with no pieces, assuming 16 bytes for each piece it
        // adds.
        pieces.reserve(roomForMore, 16 * roomForMore);
        return pieces;
    }
    // Taken at once rather than by doubling, which would hold up to three
    // times the room while it moves.
    const std::string_view rest = text.substr(start);
    // For rest "a,b," and ',' this reserves 2+1+roomForMore pieces; the count can overstate
    // because empty pieces are skipped.
    pieces.reserve(
        static_cast<std::size_t>(std::count(rest.begin(), rest.end(), delimiter)) + 1 + roomForMore,
        rest.size() + 16 * roomForMore);
    ForEachPiece(text, delimiter, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

void SplitText(const std::string& text, std::vector<std::string>& pieces, char delimiter)
{
    if (text.empty())
        return;
    pieces = SplitTextPieces(text, delimiter).ToStrings();
}

std::vector<std::string> SplitText(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    SplitText(text, pieces, delimiter);
    return pieces;
}

} // namespace kes
