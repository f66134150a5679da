#pragma once
// Printing a sheet: the main window's printer with its page set-up and print dialogs, and the
// sheet's own painting laid onto one page where the placement puts it.

#include "model/PrintLayout.h"

#include <QObject>

#include <memory>
#include <string>

class QPainter;
class QPrinter;
class QWidget;

namespace tnw {

class TMDIChild;

// What File > Print prints: the bounding box of all instances, or the window's client area.
enum class PrintScope { Sheet, Window };

// Where the printer prints (its output file or its name), for the message when it fails.
std::string PrintTarget(const QPrinter& printer);

// The area to print in the sheet window's coordinates (at its current scroll position).
PrintRect PrintSource(const TMDIChild& sheet, PrintScope scope);

// Paints the placement's source area of the sheet, stretched onto its destination on the
// painter's device. Only the part that lands on the device is painted.
void PaintPrintout(QPainter& painter, const TMDIChild& sheet, const PrintPlacement& placement);

// The printer of the main window. Its dialogs ("PrintDialog1", "PrinterSetupDialog1") are made
// for each use, so each shows the printer as the other one left it.
class TSheetPrinter : public QObject {
    Q_OBJECT
public:
    explicit TSheetPrinter(QWidget* owner);
    ~TSheetPrinter() override;

    // The printer the set-up dialog sets and every print uses.
    QPrinter& Printer() const { return *printer_; }

    // Runs the set-up dialog; true when it was accepted.
    bool PageSetup();
    // Places the sheet's area on the page, runs the print dialog and prints one page. An empty
    // area prints nothing and asks nothing. True when a page was printed.
    bool Print(TMDIChild& sheet, PrintScope scope);

private:
    QWidget* owner_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace tnw
