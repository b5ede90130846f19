#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// A temporary folder that stands for "/" to the system sources: Install() in a test's init,
// Reset() in its cleanup, Write() to lay the files a test needs below it.
class FakeSystemRoot
{
public:
    bool Install() const; // false when the folder could not be made
    void Reset() const;   // back to the real system, the folder emptied for the next test
    void Write(const QVariantMap &files) const; // absolute path -> contents
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
