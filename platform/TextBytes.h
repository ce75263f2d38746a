// Texts cross the layer as bytes in the local 8-bit encoding. A widget shows
// them as QString, which cannot hold every byte sequence (a file in another
// code page), so controls keep the bytes they were given next to the text
// they show and hand those bytes back while the text is unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <Qt>
#include <string>

namespace plat {

// Item data role under which list, combo and list-view items keep their bytes.
constexpr int kBytesRole = Qt::UserRole + 0x4711;

inline QString ToDisplay(const std::string& bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string FromDisplay(const QString& text) { return text.toLocal8Bit().toStdString(); }

inline QByteArray ToByteArray(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes of an item: those stored with it while its shown text is still
// the one made from them, otherwise the shown text converted.
inline std::string ItemBytes(const QVariant& stored, const QString& shown)
{
    if (stored.isValid()) {
        const QByteArray bytes = stored.toByteArray();
        if (QString::fromLocal8Bit(bytes) == shown)
            return bytes.toStdString();
    }
    return FromDisplay(shown);
}

} // namespace plat
