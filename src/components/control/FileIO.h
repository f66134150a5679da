#pragma once
// The kinds that move a matrix through a named matrix text file: "FileIn" reads one at
// pre-simulation, "FileOut" writes its input as its run step. A relative file name is taken
// relative to the process's working directory. Only plain files are read or written.

#include "components/kit/HeldValueKind.h"
#include "model/Component.h"
#include "model/RunStep.h"

#include <string>

namespace tnw {

// Type "FileIn": a source whose size propagation reads its file into the held value of its
// element type; it outputs a copy of that value.
class FileInComp : public HeldValueSource, public RunStepKind {
public:
    FileInComp(const std::string& instanceName, int rows, int cols);

    // Pre-simulation: the size propagation reads the file.
    void PrepareRun(Simulator& sim) override;

    bool PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) override;
    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;

    // Reads the file: false, after "Cannot open data file for read" naming the file and the
    // instance, when it cannot be read,
    // the size and the values kept. Text that is not a number throws ConversionError with
    // nothing changed.
    bool ReadFile();
};

// Type "FileOut": a sink; once its input is known it writes it with WriteFileOutValue.
class FileOutComp : public Component, public RunStepKind {
public:
    FileOutComp(const std::string& instanceName, int rows, int cols);

    bool RunStep(Simulator& sim) override;

    int WriteSetup(const std::string& fileName) override;
    int ReadSetup(const std::string& fileName) override;
};

// Writes the wire's value, in the wire's own element type, to the file as matrix text, created
// or emptied first. A path that is not a plain file, or a file that cannot be created, gives
// "Cannot open file out data" and nothing is written.
void WriteFileOutValue(const std::string& fileName, Wire& value);

} // namespace tnw
