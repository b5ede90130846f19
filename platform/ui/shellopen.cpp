/*
 * Opens an existing path as a local file URL; any other text is parsed tolerantly as an address
 * and handed to the desktop.
 */
#include "platform/ui/shellopen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool ShellOpen(const QString &fileOrAddress)
{
    const QUrl url = QFileInfo::exists(fileOrAddress) ? QUrl::fromLocalFile(fileOrAddress)
                                                      : QUrl(fileOrAddress, QUrl::TolerantMode);
    return QDesktopServices::openUrl(url);
}
