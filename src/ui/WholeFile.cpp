#include "ui/WholeFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <unistd.h>

namespace tnw {

namespace {

bool WriteStraight(const QString& file, const QByteArray& bytes) {
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // Only the opening must not wait for a reader; the writes wait as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    bool written = flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != -1;
    const char* at = bytes.constData();
    std::size_t left = std::size_t(bytes.size());
    while (written && left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        at += n;
        left -= std::size_t(n);
    }
    return ::close(fd) == 0 && written;
}

} // namespace

bool WriteFileWhole(const QString& file, const QByteArray& bytes) {
    if (file.isEmpty()) return false;
    // A scratch file renamed over a device would put a plain file in its place.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile() && !info.isDir()) return WriteStraight(file, bytes);
    QSaveFile saved(file);
    saved.setDirectWriteFallback(true);
    return saved.open(QIODevice::WriteOnly) && saved.write(bytes) == bytes.size() &&
           saved.commit();
}

} // namespace tnw
