/*
 * Runs a private Xvfb server and talks to it. Start learns the display number through a pipe
 * passed with -displayfd. ClientEnvironment and Run then point programs at that display, so Start
 * must succeed before they are used.
 */
#include "tests/support/privatedisplay.h"

#include <unistd.h>

PrivateDisplay::~PrivateDisplay()
{
    m_xvfb.terminate();
    // Waits up to 5 s for Xvfb to exit; the result is not checked.
    m_xvfb.waitForFinished(5000);
}

bool PrivateDisplay::Start()
{
    int fds[2];
    // Xvfb writes the display number it picked to the write end, followed by a newline.
    if (pipe(fds) != 0)
        return false;
    m_xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child closes its copy of the read end and keeps the write end it was told about.
    m_xvfb.setChildProcessModifier([fds] { close(fds[0]); });
    m_xvfb.start("Xvfb", {"-displayfd", QString::number(fds[1]), "-screen", "0", m_screen, "-nolisten", "tcp"});
    // The parent closes its write end, so read() sees end-of-file if Xvfb exits without writing.
    close(fds[1]);
    if (!m_xvfb.waitForStarted()) {
        close(fds[0]);
        return false;
    }
    char buffer[16] = {};
    QByteArray number;
    ssize_t n;
    // Reads until a newline arrives or the pipe closes; the number may come in several pieces.
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        number.append(buffer, n);
        if (number.contains('\n'))
            break;
    }
    close(fds[0]);
    m_display = ":" + QString::fromLatin1(number.trimmed());
    // For example, "1\n" gives ":1". Start fails if nothing came or Xvfb is no longer running.
    return m_xvfb.state() == QProcess::Running && number.trimmed().size() > 0;
}

QProcessEnvironment PrivateDisplay::ClientEnvironment(const QString &home) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home);
    // The data and config folders go under home, so a client does not touch the user's real
    // settings.
    env.insert("XDG_DATA_HOME", home + QStringLiteral("/data"));
    env.insert("XDG_CONFIG_HOME", home + QStringLiteral("/config"));
    return env;
}

QString PrivateDisplay::XdoTool(const QStringList &args) const
{
    return Run(QStringLiteral("xdotool"), args);
}

QString PrivateDisplay::Run(const QString &program, const QStringList &args) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    process.setProcessEnvironment(env);
    process.start(program, args);
    // Waits up to 20 s. Whatever output exists is returned even if the program is still running.
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
