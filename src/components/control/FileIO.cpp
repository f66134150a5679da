/*
 * Moves matrices between named text files and the wires of a netlist. On the reading side
 * PrepareRun goes through PropagateSize to ReadFile, which checks the path, scans the matrix size,
 * parses the text in the element type chosen by IsReal and IsDouble, and then sets the held value,
 * the stored size and the output pin. On the writing side RunStep hands the input wire to
 * WriteFileOutValue. The setup methods of both components share one pair of helpers that stores
 * the file name.
 */
#include "components/control/FileIO.h"

#include "components/kit/SetupFile.h"
#include "core/Report.h"
#include "matrix/MatrixTextFile.h"
#include "model/MatrixKinds.h"
#include "model/SideFiles.h"
#include "model/Simulator.h"
#include "model/Wire.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tnw {

namespace fs = std::filesystem;

namespace {

SetupFields FileNameFields(std::string& name) {
    return {{"File Name", &name}};
}

// Both kinds' setup readers and writers report a file they cannot open and answer 1 anyway,
// so the ".set" name is never tried.
int WriteFileNameSetup(const std::string& fileName, std::string& name) {
    WriteSetupFields(fileName, FileNameFields(name));
    return 1;
}

int ReadFileNameSetup(const std::string& fileName, std::string& name) {
    ReadSetupFields(fileName, FileNameFields(name));
    return 1;
}

} // namespace

FileInComp::FileInComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "FileIn";
    ModelName = "FileIn";
    LibraryName = "Default";
    Description = std::string("This component allows reading a matrix from a file") +
                  " The file name is set at design time." + " The file is read at pre-simulation.";
    IsSource = true;
    FileName = "temp.dat";
    GiveOnes(rows, cols);
    SetOutPinRows(0, 2);
    SetOutPinCols(0, 2);
}

bool FileInComp::ReadFile() {
    // The file and the instance are named: a design may hold several FileIns.
    const auto unreadable = [this] {
        ReportError("Cannot open data file for read: " + FileName + " (" + InstanceName + ")");
        return false;
    };
    // A directory, a pipe or a device is never opened: its reads may fail or never end.
    std::error_code error;
    if (!fs::is_regular_file(FileName, error)) return unreadable();
    MatrixTextFile file;
    if (!file.ScanSize(FileName)) return unreadable();
    // Every element takes at least its TAB: a size beyond the file's bytes is no matrix of it.
    const std::uintmax_t bytes = fs::file_size(FileName, error);
    // The factors are widened before the multiplication: 50000 x 50000 is 2500000000, more than a
    // 32-bit int holds. A scanned size of 3 x 4 needs at least 12 bytes, so an 11-byte file is
    // refused.
    const auto elements =
        static_cast<std::uintmax_t>(file.GetRows()) * static_cast<std::uintmax_t>(file.GetCols());
    // On failure file_size returns the largest uintmax_t value, which the comparison alone would
    // let through, so the error code is tested as well.
    if (error || elements > bytes) return unreadable();
    SideFileReader in(FileName);
    if (!in) return unreadable();
    WithType(TypeOf(IsReal, IsDouble), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        // The text is parsed into a local matrix first; a ConversionError thrown here leaves the
        // held value, the stored size and the pin as they were.
        M read = MatrixTraits<M>::ReadFile(file, in.Stream());
        Value.Take(read);
    });
    ValueRows = file.GetRows();
    ValueCols = file.GetCols();
    SetOutPinRows(0, ValueRows);
    SetOutPinCols(0, ValueCols);
    return true;
}

void FileInComp::PrepareRun(Simulator&) {
    PropagateSize(1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool FileInComp::PropagateSize(int, Wire*, Wire*, Wire*, Wire*, Wire*) {
    // The answer is true even when the read fails: ReadFile has then reported the error, and the
    // pin keeps its earlier size.
    ReadFile();
    return true;
}

int FileInComp::WriteSetup(const std::string& fileName) {
    return WriteFileNameSetup(fileName, FileName);
}

int FileInComp::ReadSetup(const std::string& fileName) {
    return ReadFileNameSetup(fileName, FileName);
}

bool FileOutComp::RunStep(Simulator& sim) {
    if (Wire* in = sim.GetInput(0)) WriteFileOutValue(FileName, *in);
    return true;
}

FileOutComp::FileOutComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 0, rows, cols);
    InstanceName = instanceName;
    ComponentName = "FileOut";
    ModelName = "FileOut";
    LibraryName = "Default";
    Description = std::string("This component allows writing a matrix to a file") +
                  " The file name is set at design time." +
                  " The file is written when the input pin is known.";
    FileName = "temp.dat";
}

int FileOutComp::WriteSetup(const std::string& fileName) {
    return WriteFileNameSetup(fileName, FileName);
}

int FileOutComp::ReadSetup(const std::string& fileName) {
    return ReadFileNameSetup(fileName, FileName);
}

void WriteFileOutValue(const std::string& fileName, Wire& value) {
    static const char* const kCannotOpen = "Cannot open file out data";
    // A new file may be made; an existing path must be a plain file.
    std::error_code error;
    // The overload with an error code gives a missing path the type not_found instead of throwing.
    // A status that cannot be determined does not count as a regular file either, so it ends in
    // the report.
    const fs::file_status status = fs::status(fileName, error);
    if (status.type() != fs::file_type::not_found && !fs::is_regular_file(status)) {
        ReportError(kCannotOpen);
        return;
    }
    WithType(TypeOf(value.IsReal, value.IsDouble), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        // The value is fetched before the writer is opened, so a failure here comes before the
        // file is touched.
        const M matrix = MatrixTraits<M>::Read(value);
        SideFileWriter out(fileName);
        if (!out) {
            ReportError(kCannotOpen);
            return;
        }
        MatrixTextFile file;
        file.SetRows(value.Rows);
        file.SetCols(value.Cols);
        MatrixTraits<M>::WriteFile(file, out.Stream(), matrix);
        out.Close();
    });
}

} // namespace tnw
