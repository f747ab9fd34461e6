#include "ui/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString chosenFile;

// QSettings keeps the permissions of a file that exists, so the file is made here first.
QString PrivateSettingsFile()
{
    const QString path =
        chosenFile.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/varnel/varnel.ini"
            : chosenFile;
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
    }
    return path;
}

struct Section : QSettings {
    explicit Section(const QString& name) : QSettings(PrivateSettingsFile(), IniFormat) { beginGroup(name); }
};

} // namespace

Settings::Settings(QString section) : m_section(std::move(section)) {}

QVariant Settings::Value(const QString& key, const QVariant& fallback) const
{
    if (const QVariant own = Section(m_section).value(key); own.isValid())
        return own;
    const QSettings defaults(QCoreApplication::applicationDirPath() + "/defaults.ini", QSettings::IniFormat);
    return defaults.value(m_section + '/' + key, fallback);
}

QString Settings::Text(const QString& key, const QString& fallback) const
{
    return Value(key, fallback).toString();
}

qint64 Settings::Number(const QString& key, qint64 fallback) const
{
    bool isNumber = false;
    const qint64 number = Value(key).toLongLong(&isNumber);
    return isNumber ? number : fallback;
}

QStringList Settings::Subsections() const
{
    return Section(m_section).childGroups();
}

void Settings::Set(const QString& key, const QVariant& value) const
{
    if (Section section(m_section); section.value(key) != value)
        section.setValue(key, value);
}

void Settings::Remove(const QString& key) const
{
    Section(m_section).remove(key);
}

void UseSettingsFile(const QString& path)
{
    chosenFile = path;
}
