#pragma once
// Writing a file whole or not at all, as a printout or a saved text is written.

class QByteArray;
class QString;

namespace tnw {

// Writes the bytes to the file, whole or not at all, the way every file the program replaces
// is written (model/WholeFiles.h): a failed write leaves the old file as it was, and a device
// such as /dev/full is written as it is. False when anything failed.
bool WriteFileWhole(const QString& file, const QByteArray& bytes);

} // namespace tnw
