#include "ui/Printing.h"

#include "core/Report.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "ui/ChildWin.h"
#include "ui/DialogRunner.h"
#include "ui/FileDialogs.h"
#include "ui/WholeFile.h"

#include <QByteArrayView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>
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

// A file that printing into would replace; a device or a pipe is written to, not replaced.
bool IsFileToReplace(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// The file the print dialog's file field names, as the dialog hands it to the printer: a
// relative name lies in the home folder.
QString ChosenFile(const QString& text) {
    return QDir::isRelativePath(text) ? QDir::homePath() + QDir::separator() + text : text;
}

} // namespace

std::string PrintTarget(const QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printer.outputFileName().toStdString();
    return printer.printerName().toStdString();
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent, const QString& dialogName,
                    bool askBeforeReplacing) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(dialogName);
    // Qt checks a file to print into in message boxes of its own, outside the dialog runner,
    // and asks about devices as if they were replaced: a file is checked here instead, and a
    // place that cannot be written is told by the print itself. A printer keeps Qt's checks.
    QString agreed;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* file = dialog.findChild<QLineEdit*>("filename");
    if (buttons && file &&
        QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) {
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
            if (!file->isEnabled()) {
                QMetaObject::invokeMethod(&dialog, "_q_checkFields");
                return;
            }
            if (file->text().isEmpty()) {
                file->setFocus();
                return;
            }
            const QString path = ChosenFile(file->text());
            if (askBeforeReplacing && IsFileToReplace(path)) {
                if (!AskReplaceFile(path, dialog.windowTitle(), &dialog)) return;
                agreed = path;
            }
            dialog.accept();
        });
    } else if (buttons) {
        // Qt's own check stays (a Qt that names its parts otherwise): its Print button has asked.
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog,
                         [&agreed, &printer] { agreed = printer.outputFileName(); });
    }
    if (RunDialog(dialog) != QDialog::Accepted) return false;
    // Accepted without its Print button: the file it kept is asked about all the same.
    const QString target = printer.outputFileName();
    if (!askBeforeReplacing || target.isEmpty() || target == agreed || !IsFileToReplace(target))
        return true;
    return AskReplaceFile(target, dialog.windowTitle(), parent);
}

bool IsWholePdf(const QByteArray& pdf) {
    const QByteArrayView all(pdf);
    if (!all.startsWith("%PDF-")) return false;
    // The tail, written in one piece: the trailer, the table's place and the end mark.
    static const QRegularExpression tail(
        "^trailer\n<<\n/Size ([0-9]+) \n/Info ([0-9]+) 0 R\n/Root ([0-9]+) 0 R\n"
        "(?:/ID \\[ <[0-9a-f]+> <[0-9a-f]+> \\]\n)?>>\nstartxref\n([0-9]+) \n%%EOF\n\\z");
    const qsizetype trailer = all.lastIndexOf(QByteArrayView("\ntrailer\n")) + 1;
    if (trailer <= 0) return false;
    const QRegularExpressionMatch end =
        tail.match(QString::fromLatin1(all.sliced(trailer).toByteArray()));
    if (!end.hasMatch()) return false;
    const qlonglong count = end.captured(1).toLongLong();
    const qlonglong info = end.captured(2).toLongLong();
    const qlonglong root = end.captured(3).toLongLong();
    const qlonglong table = end.captured(4).toLongLong();
    if (count < 1 || info < 1 || info >= count || root < 1 || root >= count || table >= trailer)
        return false;
    // The table: its head, the free entry, then one 20-byte line per object up to the trailer.
    const QByteArray head = "xref\n0 " + QByteArray::number(count) + "\n";
    const qsizetype lines = qsizetype(table) + head.size();
    if (!all.sliced(qsizetype(table)).startsWith(head) || (trailer - lines) / 20 != count ||
        (trailer - lines) % 20 != 0 || !all.sliced(lines).startsWith("0000000000 65535 f \n"))
        return false;
    for (qlonglong object = 1; object < count; ++object) {
        const QByteArrayView line = all.sliced(lines + qsizetype(object) * 20, 20);
        if (line.sliced(10) != QByteArrayView(" 00000 n \n")) return false;
        const QByteArrayView digits = line.first(10);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        const qlonglong at = digits.toLongLong();
        if (at >= table ||
            !all.sliced(qsizetype(at)).startsWith(QByteArray::number(object) + " 0 obj\n"))
            return false;
    }
    return true;
}

namespace {

enum class Printed { Whole, Nothing, Failed };

// Paints the job into a scratch file and reads it back whole; the printer prints into its own
// output file again afterwards, and the scratch file is gone.
Printed PrintToScratch(QPrinter& printer, const std::function<bool(QPainter&)>& paint,
                       QByteArray& printed) {
    const QString target = printer.outputFileName();
    // Its name has no ".pdf": the printer keeps its output format.
    QTemporaryFile scratch(QDir::tempPath() + "/tnw-print-XXXXXX");
    if (!scratch.open()) return Printed::Failed;
    scratch.close();
    printer.setOutputFileName(scratch.fileName());
    bool began = false;
    bool painted = false;
    {
        QPainter painter;
        began = painter.begin(&printer);
        if (began) {
            painted = paint(painter);
            painter.end();
        }
    }
    printer.setOutputFileName(target);
    if (!began) return Printed::Failed;
    if (!painted) return Printed::Nothing;
    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly)) return Printed::Failed;
    printed = written.readAll();
    return written.error() == QFileDevice::NoError && IsWholePdf(printed) ? Printed::Whole
                                                                         : Printed::Failed;
}

} // namespace

bool PrintPages(QPrinter& printer, const std::function<bool(QPainter&)>& paint) {
    const std::string failure = "Cannot print to " + PrintTarget(printer);
    const QString target = printer.outputFileName();
    if (target.isEmpty()) {
        // A printer takes the job as it is painted.
        QPainter painter;
        if (!painter.begin(&printer)) {
            ReportError(failure);
            return false;
        }
        if (!paint(painter)) {
            printer.abort();
            painter.end();
            return false;
        }
        if (!painter.end()) {
            ReportError(failure);
            return false;
        }
        return true;
    }
    QByteArray printed;
    const Printed result = PrintToScratch(printer, paint, printed);
    if (result == Printed::Nothing) return false;
    if (result == Printed::Failed || !WriteFileWhole(target, printed)) {
        ReportError(failure);
        return false;
    }
    return true;
}

bool PrintThroughDialog(QPrinter& printer, QWidget* parent, const QString& dialogName,
                        const QString& jobTitle, const std::function<bool(QPainter&)>& paint) {
    if (!RunPrintDialog(printer, parent, dialogName)) return false;
    if (!jobTitle.isEmpty()) printer.setDocName(jobTitle);
    return PrintPages(printer, paint);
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
    return PrintThroughDialog(*printer_, owner_, "PrintDialog1", QString(), [&](QPainter& painter) {
        // The dialog may have chosen another printer or page: placed on the page that prints.
        const PrintPlacement placement = PlacePrint(source, printer_->width(), printer_->height());
        if (!placement.Prints) return false;
        sheet.Redraw();
        PaintPrintout(painter, sheet, placement);
        return true;
    });
}

} // namespace tnw
