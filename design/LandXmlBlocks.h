// The walk the three LandXML imports share: every element of one name, found
// at any depth, is read by a reader of its own into one block.
#pragma once

#include "common/Block.h"
#include "common/XmlStream.h"

#include <optional>
#include <string_view>
#include <vector>

namespace design {

// Reads `bytes` and gives each element named `name` to a Reader made at its
// start tag as Reader(xml, args...): the reader gets every tag inside it
// (Start(xml), End(xml)) and then Finish(), which returns the block. At most
// `slotCount` blocks are kept; the others are counted in `dropped`. An
// element cut short by the end of the XML is finished with what it holds.
// An element of the same name inside an open one either finishes that one
// and starts the next, or is an ordinary tag inside it.
enum class SameNameInside { StartsNext, IsContent };

template <class Reader, class... Args>
void ReadLandXmlBlocks(std::string_view bytes, std::string_view name, int slotCount, SameNameInside nested,
    std::vector<common::Block>& blocks, int& dropped, Args&... args)
{
    common::XmlElementReader xml(bytes);
    std::optional<Reader> current;
    int depth = 0;
    auto finish = [&] {
        if (static_cast<int>(blocks.size()) < slotCount)
            blocks.push_back(current->Finish());
        else
            ++dropped;
        current.reset();
    };
    using Token = common::XmlElementReader::Token;
    for (Token t = xml.Next(); t != Token::Done; t = xml.Next()) {
        if (t == Token::Start) {
            if (xml.Is(name) && (!current || nested == SameNameInside::StartsNext)) {
                if (current)
                    finish();
                current.emplace(xml, args...);
                depth = xml.Depth();
            } else if (current) {
                current->Start(xml);
            }
        } else if (current) {
            if (xml.Depth() == depth)
                finish();
            else
                current->End(xml);
        }
    }
    if (current)
        finish();
}

} // namespace design
