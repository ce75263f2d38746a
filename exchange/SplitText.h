// Splitting a text into its non-empty pieces, the way the tool reads lines
// out of the data edit and fields out of a received line.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kes {

// A list of texts held back to back in one buffer: a piece costs its bytes
// and one offset, where a string of its own would cost an object each (many
// times the bytes of a short line).
class TextPieces {
public:
    TextPieces() = default;
    TextPieces(std::initializer_list<std::string_view> pieces);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t k) const;
    std::string_view back() const { return (*this)[size() - 1]; }
    void push_back(std::string_view piece);
    // Room for `pieces` pieces of `bytes` bytes in all, taken at once.
    void reserve(std::size_t pieces, std::size_t bytes);
    // Copies, for callers that want strings.
    std::vector<std::string> ToStrings() const;

private:
    std::string bytes_;
    std::vector<std::size_t> ends_; // piece k ends here in bytes_
};

// The non-empty pieces of `text` between `delimiter`s. CR bytes are removed
// and the leading white space of the whole text is dropped first. A text that
// holds no delimiter, or that begins with one (after the white space), gives
// no piece at all. `roomForMore`: pieces the caller will add, room for which
// is taken with the rest.
TextPieces SplitTextPieces(std::string_view text, char delimiter, std::size_t roomForMore = 0);

// Hands each piece of `text` (as SplitTextPieces gives them) to
// `take(std::string_view)` in order, holding no more than one piece at a time.
template <typename Take> void ForEachPiece(std::string_view text, char delimiter, Take take);

// Fills `pieces` as above. An empty `text` leaves `pieces` as it was;
// otherwise `pieces` is emptied first.
void SplitText(const std::string& text, std::vector<std::string>& pieces, char delimiter);

// The same, returning the pieces (empty for an empty text).
std::vector<std::string> SplitText(const std::string& text, char delimiter);

namespace detail {
    // Where the pieces of `text` start: npos when it has none.
    std::size_t FirstPieceAt(std::string_view text, char delimiter);
}

template <typename Take> void ForEachPiece(std::string_view text, char delimiter, Take take)
{
    std::size_t from = detail::FirstPieceAt(text, delimiter);
    if (from == std::string_view::npos)
        return;
    std::string withoutCr;
    while (from <= text.size()) {
        std::size_t end = text.find(delimiter, from);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view piece = text.substr(from, end - from);
        if (piece.find('\r') != std::string_view::npos) {
            withoutCr.clear();
            for (char c : piece)
                if (c != '\r')
                    withoutCr += c;
            piece = withoutCr;
        }
        if (!piece.empty())
            take(piece);
        from = end + 1;
    }
}

} // namespace kes
