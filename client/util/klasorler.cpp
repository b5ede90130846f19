#include "client/util/klasorler.h"

#include "platform/sys/folders.h"

QString VeriKlasoru()
{
    const QString taban = PerUserDataBase();
    const QString klasor = taban + QStringLiteral("/zelvanoto");
    // Without a data folder nothing is made at the file-system root; the later file access
    // fails as it does for a folder that cannot be made.
    if (!taban.isEmpty())
        EnsurePrivateFolder(klasor);
    return klasor;
}

QString BelgelerKlasoru()
{
    return DocumentsFolder();
}
