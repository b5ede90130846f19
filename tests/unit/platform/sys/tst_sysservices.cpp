/*
 * Tests EnsurePrivateFolder and ProgramiBitir. The folder tests expect missing parents to be
 * created with mode 0700, an existing folder tightened from 0755 without losing its contents, and
 * false for a path under a regular file or an empty path. The exit test expects codes to go to an
 * installed ExitRecorder, and without one a forked child to end with the given code.
 */
#include "platform/sys/folders.h"
#include "platform/sys/programibitir.h"
#include "tests/support/exitrecorder.h"
#include "tests/support/permissionbits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

class TstSysServices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void privateFolderIsCreatedOwnerOnly()
    {
        QTemporaryDir home;
        const QString path = home.path() + "/missing/parents/zelvanoto";
        QVERIFY(EnsurePrivateFolder(path));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(PermissionBits(path), mode_t(0700));
    }

    void existingFolderIsTightened()
    {
        QTemporaryDir home;
        const QString path = home.path() + "/zelvanoto";
        QVERIFY(QDir().mkdir(path));
        // The folder starts at 0755, so the check proves that it gets tightened.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        QFile keep(path + "/ayar.ini");
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("[kullanici]\n");
        keep.close();

        QVERIFY(EnsurePrivateFolder(path));
        QCOMPARE(PermissionBits(path), mode_t(0700));
        QVERIFY(QFile::exists(path + "/ayar.ini"));
    }

    void folderThatCannotBeMadeIsReported()
    {
        QTemporaryDir home;
        QFile blocker(home.path() + "/file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A regular file in the middle of the path makes the folder impossible to create.
        QVERIFY(!EnsurePrivateFolder(home.path() + "/file/zelvanoto"));
        QVERIFY(!EnsurePrivateFolder(QString()));
    }

    void exitGoesThroughTheInstalledHandler()
    {
        {
            // While the recorder lives, ProgramiBitir records the code and returns; the block ends
            // it before the fork, so the child has no handler.
            ExitRecorder exits;
            ProgramiBitir(0);
            ProgramiBitir(3);
            QCOMPARE(exits.Codes(), (QList<int>{0, 3}));
        }
        // Without a handler the process ends at once with the code.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ProgramiBitir(7);
            // Reached only if ProgramiBitir returned; abort then ends the child by a signal, and
            // WIFEXITED fails.
            std::abort();
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 7);
    }
};

QTEST_GUILESS_MAIN(TstSysServices)
#include "tst_sysservices.moc"
