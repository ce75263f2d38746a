/*
 * Stores per-user integers and strings through QSettings under fixed organisation and application
 * names, with keys formed as "section/entry". Each call builds its own QSettings object, so
 * nothing is cached between calls; writes are synced at once and report the store's status. Text
 * crosses the interface as local 8-bit bytes, converted to and from QString at each call.
 */
#include "platform/Profile.h"

#include "platform/Numbers.h"

#include <QSettings>
#include <QStandardPaths>

namespace plat {

// NativeFormat: the registry on Windows, an INI-style .conf file elsewhere.
namespace {
    const QString kOrganisation = QStringLiteral("Torvalen");
    const QString kApplication = QStringLiteral("Galvora");

    QString key(const std::string& section, const std::string& entry)
    {
        // QSettings treats '/' as a group separator, so a '/' inside a section or entry adds a
        // further level: section "A" with entry "b/c" is the key "A/b/c".
        return QString::fromLocal8Bit(section) + QLatin1Char('/') + QString::fromLocal8Bit(entry);
    }
} // namespace

int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    const QVariant value = settings.value(key(section, entry));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    // The value is read as text and passed to ParseLeadingInt, so a value written by
    // WriteProfileString can also be read back as an integer; when the parse fails, the default is
    // returned.
    const int n = ParseLeadingInt(value.toString().toLocal8Bit().toStdString(), &ok);
    return ok ? n : defaultValue;
}

std::string GetProfileString(
    const std::string& section, const std::string& entry, const std::string& defaultValue)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    const QVariant value = settings.value(key(section, entry));
    if (!value.isValid())
        return defaultValue;
    return value.toString().toLocal8Bit().toStdString();
}

bool WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    settings.setValue(key(section, entry), value);
    // sync flushes the write now, so the status reflects it and the next call's fresh QSettings
    // sees the value.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    settings.setValue(key(section, entry), QString::fromLocal8Bit(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::string ProfileFilePath()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
    return settings.fileName().toLocal8Bit().toStdString();
}

std::string UserConfigFilePath(const std::string& fileName)
{
    // The folder is appended to the generic configuration location, not to an application-specific
    // one; only the path is built.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (base + QStringLiteral("/Torvalen/") + QString::fromLocal8Bit(fileName))
        .toLocal8Bit()
        .toStdString();
}

} // namespace plat
