#include "client/util/klasorler.h"

#include "platform/sys/folders.h"

QString VeriKlasoru()
{
    const QString klasor = PerUserDataBase() + QStringLiteral("/zelvanoto");
    // A folder that cannot be made shows up as a failure of the later file access.
    EnsurePrivateFolder(klasor);
    return klasor;
}

QString BelgelerKlasoru()
{
    return DocumentsFolder();
}
