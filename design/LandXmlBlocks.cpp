/*
 * Turns the reason a LandXML reading stopped into the import's display message. It loads the text
 * resource for each kind of fault and fills in the line, column, detail or limit that fault
 * reports.
 */
#include "design/LandXmlBlocks.h"

#include "platform/Resources.h"
#include "platform/TextBytes.h"
#include "res/ImportIds.h"

namespace design {

QString LandXmlFault(const common::XmlElementReader& xml)
{
    using Fault = common::XmlElementReader::Fault;
    const auto text = [](int id) { return plat::ToDisplay(plat::LoadString(id)); };
    switch (xml.Failure()) {
    case Fault::None:
        return {};
    case Fault::NotWellFormed:
        return text(res::IDS_LANDXML_NOT_WELL_FORMED)
            .arg(xml.FaultLine())
            .arg(xml.FaultColumn())
            .arg(xml.FaultDetail());
    case Fault::InternalSubset:
        return text(res::IDS_LANDXML_INTERNAL_SUBSET).arg(xml.FaultLine()).arg(xml.FaultColumn());
    // One message serves both limits, since the assert keeps them equal.
    case Fault::TooManyAttributes:
        // Both limits are the same number.
        static_assert(common::XmlElementReader::kMaxAttributes == common::XmlElementReader::kMaxNamespaces);
        return text(res::IDS_LANDXML_TAG_TOO_LARGE).arg(common::XmlElementReader::kMaxAttributes);
    case Fault::TooDeep:
        return text(res::IDS_LANDXML_TOO_DEEP)
            .arg(common::XmlElementReader::kMaxDepth)
            .arg(xml.FaultLine())
            .arg(xml.FaultColumn());
    }
    // Reached only for a fault value the switch does not name; it then gives no message.
    return {};
}

} // namespace design
