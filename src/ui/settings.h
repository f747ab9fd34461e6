// What a workstation remembers between runs, in a file that only its user can read.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// A key that the file lacks is read from defaults.ini beside the program.
//
// One section of the file; every window class has its own. A "/" in a section or key makes a subsection.
class Settings {
public:
    explicit Settings(QString section);

    QVariant Value(const QString& key, const QVariant& fallback = {}) const;
    QString Text(const QString& key, const QString& fallback = {}) const;
    qint64 Number(const QString& key, qint64 fallback = 0) const;
    QStringList Subsections() const;

    void Set(const QString& key, const QVariant& value) const;
    // An empty key removes the whole section.
    void Remove(const QString& key = {}) const;

private:
    QString m_section;
};

// Replaces the file in the user's configuration folder.
void UseSettingsFile(const QString& path);
