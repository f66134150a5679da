/*
 * Hands a Qt file name and bytes to the model's whole-file writer, encoding the name for the file
 * system first.
 */
#include "ui/WholeFile.h"

#include "model/WholeFiles.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tnw {

bool WriteFileWhole(const QString& file, const QByteArray& bytes) {
    if (file.isEmpty()) return false;
    return WriteFileWhole(QFile::encodeName(file).toStdString(),
                          std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace tnw
