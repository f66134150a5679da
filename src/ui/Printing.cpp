#include "ui/Printing.h"

#include "core/Report.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace tnw {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return q * b > a ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

std::string PrintTarget(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printer.outputFileName().toStdString();
    return printer.printerName().toStdString();
}

PrintRect PrintSource(const TMDIChild& sheet, PrintScope scope) {
    if (scope == PrintScope::Window) {
        const QSize client = sheet.viewport()->size();
        return WindowPrintArea(client.width(), client.height());
    }
    // Instance positions are sheet coordinates; the window shows them shifted by its scroll.
    const QPoint scroll = sheet.ScrollPosition();
    // A wire label, or an instance label widened for its name, may reach beyond the instances:
    // it is printed whole.
    std::vector<PrintExtent> labels;
    const auto cover = [&labels, scroll](const QRect& label) {
        const QRect r = label.translated(scroll);
        labels.push_back({r.x(), r.y(), r.width(), r.height()});
    };
    for (const Wire* w : sheet.Model().Nets->Wires)
        if (w) cover(sheet.WireLabelRect(*w));
    for (const Component* c : sheet.Model().Nets->Components)
        if (c) cover(sheet.LabelRect(*c));
    PrintRect area = CoverPrintArea(SheetPrintArea(*sheet.Model().Nets), labels);
    if (area.Width() <= 0 || area.Height() <= 0) return area;
    area.Left -= scroll.x();
    area.Right -= scroll.x();
    area.Top -= scroll.y();
    area.Bottom -= scroll.y();
    return area;
}

void PaintPrintout(QPainter& painter, const TMDIChild& sheet, const PrintPlacement& placement) {
    if (!placement.Prints) return;
    const PrintRect& src = placement.Source;
    const PrintRect& dst = placement.Destination;
    // Both sides were doubled alike: one whole factor.
    const std::int64_t factor = std::max<std::int64_t>(1, dst.Width() / src.Width());

    // The part of the source that lands on the device; a huge area paints no more than a page.
    const std::int64_t deviceWidth = painter.device()->width();
    const std::int64_t deviceHeight = painter.device()->height();
    // Window coordinates are ints: what lies beyond them cannot be drawn.
    const int left = ClampToInt(std::max(src.Left, src.Left + FloorDiv(-dst.Left, factor)));
    const int top = ClampToInt(std::max(src.Top, src.Top + FloorDiv(-dst.Top, factor)));
    const int right =
        ClampToInt(std::min(src.Right, src.Left + CeilDiv(deviceWidth - dst.Left, factor)));
    const int bottom =
        ClampToInt(std::min(src.Bottom, src.Top + CeilDiv(deviceHeight - dst.Top, factor)));
    if (right <= left || bottom <= top) return;
    const QRect area(QPoint(left, top), QSize(right - left, bottom - top));

    painter.save();
    painter.setTransform(QTransform(double(factor), 0, 0, double(factor),
                                    double(dst.Left) - double(src.Left) * double(factor),
                                    double(dst.Top) - double(src.Top) * double(factor)),
                         true);
    sheet.PaintContents(painter, area);
    // The notes lie on the sheet as a control of their own: printed as the window shows them.
    QTextEdit* notes = sheet.NotesRichEdit;
    if (notes && notes->isVisibleTo(sheet.viewport()) && notes->geometry().intersects(area)) {
        painter.setClipRect(area, Qt::IntersectClip);
        notes->render(&painter, notes->pos());
    }
    painter.restore();
}

TSheetPrinter::TSheetPrinter(QWidget* owner)
    : QObject(owner), owner_(owner),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("SheetPrinter");
}

TSheetPrinter::~TSheetPrinter() = default;

bool TSheetPrinter::PageSetup() {
    QPageSetupDialog dialog(printer_.get(), owner_);
    dialog.setObjectName("PrinterSetupDialog1");
    return RunDialog(dialog) == QDialog::Accepted;
}

bool TSheetPrinter::Print(TMDIChild& sheet, PrintScope scope) {
    const PrintRect source = PrintSource(sheet, scope);
    if (!PlacePrint(source, printer_->width(), printer_->height()).Prints) return false;
    QPrintDialog dialog(printer_.get(), owner_);
    dialog.setObjectName("PrintDialog1");
    if (RunDialog(dialog) != QDialog::Accepted) return false;
    // The dialog may have chosen another printer or page: place on the page that prints.
    const PrintPlacement placement = PlacePrint(source, printer_->width(), printer_->height());
    if (!placement.Prints) return false;
    sheet.Redraw();

    QPainter painter;
    if (!painter.begin(printer_.get())) {
        ReportError("Cannot print to " + PrintTarget(*printer_));
        return false;
    }
    PaintPrintout(painter, sheet, placement);
    if (!painter.end()) {
        ReportError("Cannot print to " + PrintTarget(*printer_));
        return false;
    }
    return true;
}

} // namespace tnw
