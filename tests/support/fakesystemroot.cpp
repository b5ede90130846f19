/*
 * Points the system sources at a temporary folder and fills it. Install hands the folder to
 * SystemSourcesKur, Write creates files below it, and Reset hands over an empty list, then wipes
 * and recreates the same folder so the next test can reuse it.
 */
#include "tests/support/fakesystemroot.h"

#include "platform/sys/systemsources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

bool FakeSystemRoot::Install() const
{
    if (!m_dir.isValid())
        return false;
    SystemSourcesKur({m_dir.path()});
    return true;
}

void FakeSystemRoot::Reset() const
{
    SystemSourcesKur({});
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
}

void FakeSystemRoot::Write(const QVariantMap &files) const
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Keys are absolute paths, so plain concatenation nests them: the key "/etc/hostname"
        // becomes <folder>/etc/hostname.
        const QString path = m_dir.path() + it.key();
        // A failing QVERIFY returns from Write at once, so later entries of the map are not
        // written.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value().toByteArray());
    }
}
