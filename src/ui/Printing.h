#pragma once
// Printing a sheet: the main window's printer with its page set-up and print dialogs, and the
// sheet's own painting laid onto one page where the placement puts it.

#include "model/PrintLayout.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QByteArray;
class QPainter;
class QPrinter;
class QWidget;

namespace tnw {

class TMDIChild;

// What File > Print prints: the bounding box of all instances, or the window's client area.
enum class PrintScope { Sheet, Window };

// Where the printer prints (its output file or its name), for the message when it fails.
std::string PrintTarget(const QPrinter& printer);

// Every print of the program goes through these.
//
// The print dialog, made for this use and shown through the dialog runner, so a file an earlier
// print chose is shown, never reused unasked. With askBeforeReplacing, a file that exists is
// printed into only after the replace question; a device (such as /dev/full) is not replaced
// and is not asked about. True when the dialog was accepted (and the question answered Yes).
bool RunPrintDialog(QPrinter& printer, QWidget* parent, const QString& dialogName,
                    bool askBeforeReplacing = true);
// Prints one job: `paint` draws with a painter begun on the printer and returns false when there
// is nothing to print after all. A print into a file is made in a scratch file and put in place
// only when it was written whole, so a place that cannot be written whole (a full disk or
// device, a file or folder that cannot be written) is told in one message, "Cannot print to "
// and the file, and a file there stays as it was. True when it was printed.
bool PrintPages(QPrinter& printer, const std::function<bool(QPainter&)>& paint);
// The dialog and then the job under its title (the printer's own when empty).
bool PrintThroughDialog(QPrinter& printer, QWidget* parent, const QString& dialogName,
                        const QString& jobTitle, const std::function<bool(QPainter&)>& paint);
// A PDF file as the printer writes it, whole: its end mark last, its cross-reference table
// where the trailer says, and each object where the table says.
bool IsWholePdf(const QByteArray& pdf);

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
