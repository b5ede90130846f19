#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// An X display of its own for end-to-end tests: Xvfb picks a free number and says which.
class PrivateDisplay
{
public:
    explicit PrivateDisplay(QString screen = QStringLiteral("1366x768x24")) : m_screen(std::move(screen)) {}
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    bool Start();
    QString Name() const { return m_display; }

    // The environment of a client program on this display, its home and data in `home`.
    QProcessEnvironment ClientEnvironment(const QString &home) const;
    // Runs xdotool on this display; its trimmed output.
    QString XdoTool(const QStringList &args) const;
    // Runs another X client of the display (xprop, xwininfo) the same way.
    QString Run(const QString &program, const QStringList &args) const;

private:
    QString m_screen;
    QProcess m_xvfb;
    QString m_display;
};
