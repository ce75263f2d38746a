/*
 * Converts a record's radius text to the field's display and back. Only the two exact
 * infinite-radius texts map to "+∞" or "-∞" and back; any other text passes through the local
 * 8-bit codec.
 */
#include "common/InfiniteRadius.h"

namespace common {

QString PlusInfinityDisplay() { return QStringLiteral("+\u221E"); }

QString MinusInfinityDisplay() { return QStringLiteral("-\u221E"); }

QString RadiusTextToDisplay(const std::string& radiusText)
{
    if (radiusText == kInfiniteRadiusText)
        return PlusInfinityDisplay();
    if (radiusText == kNegativeInfiniteRadiusText)
        return MinusInfinityDisplay();
    // The comparison is exact, so "99999999.9990" or a padded text is shown as written.
    return QString::fromLocal8Bit(radiusText.data(), static_cast<qsizetype>(radiusText.size()));
}

std::string RadiusDisplayToText(const QString& fieldText)
{
    if (fieldText == PlusInfinityDisplay())
        return std::string(kInfiniteRadiusText);
    if (fieldText == MinusInfinityDisplay())
        return std::string(kNegativeInfiniteRadiusText);
    const QByteArray bytes = fieldText.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace common
