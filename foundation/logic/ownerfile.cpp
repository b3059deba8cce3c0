#include "foundation/logic/ownerfile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

bool makeOwnerOnlyFile(const QString& path)
{
    // A link planted at the path is removed as a link: the printer would
    // otherwise write through it into a file of the link's choosing.
    const QFileInfo old(path);
    if ((old.exists() || old.isSymLink()) && !QFile::remove(path))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
    return true;
}
