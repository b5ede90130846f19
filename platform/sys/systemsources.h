#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

// Where the machine facts come from. Every member left empty means the real system;
// tests fill them with fixed values.
struct SystemSources
{
    QString root;                                                     // stands for "/"
    std::function<QString()> hostName;                                // QSysInfo::machineHostName
    std::function<QString()> userName;                                // the login user
    std::function<QList<QHostAddress>(const QString &host)> resolve;  // blocking name lookup
    std::function<QString(const QString &program)> findOnPath;        // executable search
};

void SystemSourcesKur(SystemSources sources); // a default-constructed value restores the system
SystemSources CurrentSystemSources();

// Joins a system path such as "/sys/block" to the current root.
QString SystemPath(const SystemSources &sources, const QString &absolutePath);
