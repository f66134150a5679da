// Headless driver for the end-to-end tests: reads a design with its side files as File Open
// does, runs it as the Run command does, and prints every message and every wire's value.
//
//   tnwrun [--answer continue|cancel] [--relative-accuracy R] DESIGN.tnw
//   tnwrun --vhdl START_DIR DESIGN.tnw
//
// With --vhdl the design is not run: its VHDL export alone goes to standard output, with the
// model templates of START_DIR/Vhdl, and the reading messages to standard error.
//
// Exit status: 0 the run completed (or the design was exported), 1 it failed, 2 the design or a
// side file could not be read (nothing is run then) or the arguments are wrong.

#include "components/Kinds.h"
#include "components/control/ControlExtension.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "core/TextCodec.h"
#include "hdl/BuildVHDL.h"
#include "matrix/MatrixTextFile.h"
#include "model/DesignFiles.h"
#include "model/MatrixKinds.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/SimOptions.h"
#include "model/Wire.h"
#include "model/Workspace.h"

#include <cctype>
#include <iostream>
#include <streambuf>
#include <string>

namespace {

using namespace tnw;

class PrintingReporter : public Reporter {
public:
    PrintingReporter(ErrorAnswer answer, std::ostream& out) : m_answer(answer), m_out(out) {}
    ErrorAnswer Error(const std::string& text) override {
        m_out << "error: " << text << '\n';
        return m_answer;
    }
    bool Warning(const std::string& title, const std::string& text) override {
        m_out << "warning: " << title << ": " << text << '\n';
        return true;
    }
    void LogLine(const std::string& line) override { m_out << "log: " << line << '\n'; }
    void ConversionFailure(const std::string& text) override { m_out << "error: " << text << '\n'; }

private:
    ErrorAnswer m_answer;
    std::ostream& m_out;
};

// Passes text on with each line's end cut: a carriage return before the line feed, then a TAB
// before that, go. Lines are passed on as they come, so no value is ever held as text whole.
class LineEndCutter : public std::streambuf {
public:
    explicit LineEndCutter(std::streambuf& to) : m_to(to) {}
    ~LineEndCutter() override {
        // A last line without its line feed is printed as a line of its own.
        if (m_open) EndLine();
    }

protected:
    int_type overflow(int_type ch) override {
        if (!traits_type::eq_int_type(ch, traits_type::eof())) Put(traits_type::to_char_type(ch));
        return traits_type::not_eof(ch);
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i)
            Put(text[i]);
        return n;
    }
    // The writer flushes every row; the output is flushed once, at the end.
    int sync() override { return 0; }

private:
    void Put(char c) {
        if (c == '\n') {
            EndLine();
            return;
        }
        m_open = true;
        // TABs and carriage returns wait until it is known whether they end the line.
        if (c == '\t' || c == '\r') {
            m_held.push_back(c);
            return;
        }
        PassHeld();
        m_to.sputc(c);
    }
    void EndLine() {
        if (!m_held.empty() && m_held.back() == '\r') m_held.pop_back();
        if (!m_held.empty() && m_held.back() == '\t') m_held.pop_back();
        PassHeld();
        m_to.sputc('\n');
        m_open = false;
    }
    void PassHeld() {
        m_to.sputn(m_held.data(), static_cast<std::streamsize>(m_held.size()));
        m_held.clear();
    }

    std::streambuf& m_to;
    std::string m_held;
    bool m_open = false;
};

// The rows of the matrix text-file form with one TAB between elements and no line ends.
template <typename M> void PrintRows(const M& value) {
    LineEndCutter cutter(*std::cout.rdbuf());
    std::ostream rows(&cutter);
    MatrixTextFile file;
    MatrixTraits<M>::WriteFile(file, rows, value);
}

// The type's name in lower case with a hyphen for the space: "real-double".
template <typename M> std::string PrintedTypeName() {
    std::string name = MatrixTraits<M>::Name;
    for (char& c : name)
        c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The value of the type the wire's real and double flags name.
void PrintWire(Wire& w) {
    WithType(TypeOf(w.IsReal, w.IsDouble), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        const M& value = w.ValueOf<M>();
        std::cout << "wire " << w.GetName() << ' ' << value.GetRows() << 'x' << value.GetColumns()
                  << ' ' << PrintedTypeName<M>() << '\n';
        PrintRows(value);
    });
}

int Usage(const std::string& problem) {
    std::cerr << "tnwrun: " << problem << '\n'
              << "usage: tnwrun [--answer continue|cancel] [--relative-accuracy R] DESIGN.tnw\n"
              << "       tnwrun --vhdl START_DIR DESIGN.tnw\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    InstallKinds();
    ErrorAnswer answer = ErrorAnswer::Continue;
    std::string design;
    bool exportVhdl = false;
    std::string startDirectory;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--answer" && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value == "continue")
                answer = ErrorAnswer::Continue;
            else if (value == "cancel")
                answer = ErrorAnswer::Cancel;
            else
                return Usage("unknown answer '" + value + "'");
        } else if (arg == "--relative-accuracy" && i + 1 < argc) {
            double value = 0;
            if (!TryParseDouble(argv[++i], value))
                return Usage(std::string("not a number '") + argv[i] + "'");
            SimulationOptions().RelativeAccuracy = value;
        } else if (arg == "--vhdl" && i + 1 < argc) {
            exportVhdl = true;
            startDirectory = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage("unknown option '" + arg + "'");
        } else if (design.empty()) {
            design = arg;
        } else {
            return Usage("more than one design");
        }
    }
    if (design.empty()) return Usage("no design");

    PrintingReporter reporter(answer, exportVhdl ? std::cerr : std::cout);
    SetReporter(&reporter);
    Workspace workspace;
    InstallControlFlow(workspace);
    WorkspaceHost host(workspace);
    host.Message = true;
    SetSimulatorHost(&host);

    const OpenedDesign opened = OpenDesign(workspace, design);
    int status = 2;
    if (opened.Sheet && opened.Complete && exportVhdl) {
        BuildVHDL exporter(startDirectory);
        exporter.SetSheet(opened.Sheet);
        // The warnings here are answered OK: the export always ends.
        std::cout << EncodeUtf8(exporter.Build().value_or(StyledText()).Text());
        status = 0;
    } else if (opened.Sheet && opened.Complete) {
        status = RunSheet(workspace, *opened.Sheet) ? 0 : 1;
        for (Wire* w : opened.Sheet->Nets->Wires)
            if (w) PrintWire(*w);
    }
    std::cout.flush();
    SetSimulatorHost(nullptr);
    SetReporter(nullptr);
    return status;
}
