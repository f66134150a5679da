#pragma once
// Writing a file whole or not at all, as a printout or a saved text is written.

class QByteArray;
class QString;

namespace tnw {

// Writes the bytes to the file. A file, or a new one, is written to a scratch file beside it
// that is renamed over it, so a failed write leaves the old file as it was; only where no
// scratch file can be made beside it is the file written in place. A device or a pipe (such
// as /dev/full) is written to as it is, never replaced, and not waited for when nothing reads
// it. Every write is checked; false when any failed.
bool WriteFileWhole(const QString& file, const QByteArray& bytes);

} // namespace tnw
