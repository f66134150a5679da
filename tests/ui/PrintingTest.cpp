#include "PrintSteps.h"
#include "ScriptedDialogRunner.h"
#include "SheetWindowFixture.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSteps.h"

#include "model/PrintLayout.h"
#include "model/Wire.h"
#include "ui/Printing.h"

#include <QAction>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <optional>
#include <vector>

#include <sys/resource.h>

namespace tnw::test {
namespace {

const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kUntouched(255, 0, 255);

// The page set-up dialog hands its choice to the printer only from its own modal loop: the
// landscape choice and OK are clicked from inside it.
int ChooseLandscape(QDialog& d) {
    QTimer::singleShot(0, &d, [&d] {
        auto* landscape = d.findChild<QRadioButton*>("landscape");
        EXPECT_NE(landscape, nullptr);
        if (landscape) landscape->click();
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    return d.exec();
}

// The width and height of the PDF's first page box, in points.
QSizeF MediaBox(const QByteArray& pdf) {
    static const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

class PrintingTest : public SheetWindowTest {
protected:
    void SetUp() override {
        SheetWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        QPrinter& printer = MainForm->SheetPrinter().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Pdf());
    }

    QString Pdf() const { return dir.filePath("sheet.pdf"); }

    // A Constant wired to an Output, made through the sheet's model.
    void BuildSmallDesign() {
        constant = Model().CreateInstance(60, 80, "Constant", 1, "");
        output = Model().CreateInstance(60, 220, "Output", 2, "");
        ASSERT_TRUE(constant && output);
        const SheetPoint from = constant->GetOutPinPosition(0);
        const SheetPoint to = output->GetInPinPosition(0);
        ASSERT_NE(Model().CreateWire(constant->X + from.X, constant->Y + from.Y, output->X + to.X,
                                     output->Y + to.Y, constant, output, "Wire1", 1),
                  nullptr);
        sheet->Redraw();
    }

    bool Maximised() const {
        return MainForm->isMaximized() && MainForm->Sheets.FrameOf(sheet)->isMaximized();
    }

    QTemporaryDir dir;
    Component* constant = nullptr;
    Component* output = nullptr;
};

TEST_F(PrintingTest, SheetPrintsThePictureOfItsInstancesIntoAPdfFile) {
    BuildSmallDesign();
    ScriptedDialogRunner dialogs;
    dialogs.Then(ClickPrint);
    MainForm->PrintSheetItem->trigger();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, "PrintDialog1");
    EXPECT_TRUE(MainForm->PrintSheet);
    EXPECT_FALSE(MainForm->PrintWindow);
    const QByteArray pdf = ReadAll(Pdf());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_FALSE(MediaBox(pdf).isEmpty());
    // Both windows were maximised for it and stay so.
    EXPECT_TRUE(Maximised());
    // A copy to look at.
    QFile::remove("/tmp/tnw-printed-sheet.pdf");
    QFile::copy(Pdf(), "/tmp/tnw-printed-sheet.pdf");
}

TEST_F(PrintingTest, WindowPrintsTheClientArea) {
    BuildSmallDesign();
    ScriptedDialogRunner dialogs;
    dialogs.Then(ClickPrint);
    MainForm->PrintWindowItem->trigger();
    EXPECT_TRUE(MainForm->PrintWindow);
    EXPECT_FALSE(MainForm->PrintSheet);
    const QByteArray pdf = ReadAll(Pdf());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_FALSE(Maximised());
}

TEST_F(PrintingTest, CancellingThePrintDialogPrintsNothing) {
    BuildSmallDesign();
    ScriptedDialogRunner dialogs;
    dialogs.Answer(QDialog::Rejected).Answer(QDialog::Rejected);
    MainForm->PrintSheetItem->trigger();
    MainForm->PrintWindowItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_TRUE(Maximised());
}

// Empty or zero-sized areas would double forever: nothing is printed and nothing asked.
TEST_F(PrintingTest, AnEmptySheetOrAZeroSizedWindowPrintsNothing) {
    ScriptedDialogRunner dialogs; // any dialog fails the test
    MainForm->PrintSheetItem->trigger();
    EXPECT_TRUE(MainForm->PrintSheet);
    EXPECT_FALSE(QFile::exists(Pdf()));

    BuildSmallDesign();
    sheet->viewport()->resize(0, 0);
    EXPECT_FALSE(PlacePrint(PrintSource(*sheet, PrintScope::Window), 4800, 6600).Prints);
    EXPECT_FALSE(MainForm->SheetPrinter().Print(*sheet, PrintScope::Window));
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrintingTest, PageSetupChoosesThePageOfTheNextPrint) {
    BuildSmallDesign();
    QPrinter& printer = MainForm->SheetPrinter().Printer();
    ScriptedDialogRunner dialogs;
    dialogs.Then(ChooseLandscape).Then(ClickPrint);
    MainForm->PageSetupItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].objectName, "PrinterSetupDialog1");
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_GT(printer.width(), printer.height());

    MainForm->PrintSheetItem->trigger();
    const QSizeF page = MediaBox(ReadAll(Pdf()));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_GT(page.width(), page.height());
}

TEST_F(PrintingTest, AFailedPrintIsReported) {
    BuildSmallDesign();
    const QString unwritable = dir.filePath("no such folder/sheet.pdf");
    MainForm->SheetPrinter().Printer().setOutputFileName(unwritable);
    ScriptedDialogRunner dialogs;
    // Accepted as it stands: the dialog's own check of the file would ask in a box of its own.
    dialogs.Answer(QDialog::Accepted).Answer(QDialog::Accepted);
    MainForm->PrintWindowItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Cannot print to " + unwritable);
    EXPECT_FALSE(QFile::exists(unwritable));
}

// A print into a file that exists replaces it only after the question, whether the dialog's
// Print button or a dialog accepted as it stands leads there; No leaves the file as it was.
TEST_F(PrintingTest, AnExistingFileIsReplacedOnlyAfterTheQuestion) {
    BuildSmallDesign();
    ScriptedDialogRunner dialogs;
    dialogs.Then(ClickPrint);
    MainForm->PrintWindowItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u) << "a new file is not asked about";
    const QByteArray first = ReadAll(Pdf());
    ASSERT_TRUE(IsWholePdf(first));

    // The question over the dialog; No keeps the dialog open, which is then cancelled.
    dialogs.Then(ClickPrintKeptOpen).Answer(QMessageBox::No);
    MainForm->PrintSheetItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].objectName, "ReplaceQuestion");
    EXPECT_EQ(dialogs.shown[2].title, dialogs.shown[1].title);
    EXPECT_EQ(dialogs.shown[2].text, Pdf() + " already exists.\nDo you want to replace it?");
    // Accepted as it stands: asked all the same.
    dialogs.Answer(QDialog::Accepted).Answer(QMessageBox::No);
    MainForm->PrintSheetItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[4].objectName, "ReplaceQuestion");
    EXPECT_EQ(ReadAll(Pdf()), first);

    // Yes replaces it, asked once.
    dialogs.Then(ClickPrint).Answer(QMessageBox::Yes);
    MainForm->PrintSheetItem->trigger();
    EXPECT_EQ(dialogs.shown.size(), 7u);
    const QByteArray second = ReadAll(Pdf());
    EXPECT_TRUE(IsWholePdf(second));
    EXPECT_NE(second, first);
}

// The system's folder for temporary files, pointed elsewhere for the object's lifetime.
class TempPathAt {
public:
    explicit TempPathAt(const QString& folder) : previous_(qgetenv("TMPDIR")) {
        QDir().mkpath(folder);
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TempPathAt() {
        if (previous_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", previous_);
    }
    TempPathAt(const TempPathAt&) = delete;
    TempPathAt& operator=(const TempPathAt&) = delete;

private:
    QByteArray previous_;
};

// A place that cannot be written is told by name in one message, and what was there stays:
// a full device, a folder that does not exist, a file taken for a folder, a folder, and (for a
// user the permissions bind) a read-only file.
TEST_F(PrintingTest, APlaceThatCannotBeWrittenIsToldAndKeepsWhatWasThere) {
    BuildSmallDesign();
    const QString scratch = dir.filePath("scratch");
    const TempPathAt temp(scratch);
    ASSERT_EQ(QDir::tempPath(), scratch);
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write("plain") == 5);
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString locked = dir.filePath("locked.pdf");
    QFile::copy(plain.fileName(), locked);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup);

    struct Case {
        QString target;
        bool exists; // a file there: the question comes first
    };
    std::vector<Case> cases{{"/dev/full", false},
                            {dir.filePath("none/sheet.pdf"), false},
                            {dir.filePath("plain.txt/sheet.pdf"), false},
                            {dir.filePath("folder"), false}};
    if (!QFileInfo(locked).isWritable()) cases.push_back({locked, true});
    // Told with no scratch file left behind.
    const auto told = [&scratch](QDialog& d) {
        EXPECT_TRUE(PrintScratchFiles(scratch).isEmpty());
        d.accept();
        return d.result();
    };
    for (const Case& c : cases) {
        MainForm->SheetPrinter().Printer().setOutputFileName(c.target);
        ScriptedDialogRunner dialogs;
        dialogs.Then(ClickPrint);
        if (c.exists) dialogs.Answer(QMessageBox::Yes);
        dialogs.Then(told);
        EXPECT_FALSE(MainForm->SheetPrinter().Print(*sheet, PrintScope::Window));
        ASSERT_EQ(dialogs.shown.size(), c.exists ? 3u : 2u) << c.target.toStdString();
        EXPECT_EQ(dialogs.shown.back().title, "Error");
        EXPECT_EQ(dialogs.shown.back().text, "Cannot print to " + c.target);
        // The printer still prints there, as it did.
        EXPECT_EQ(MainForm->SheetPrinter().Printer().outputFileName(), c.target);
    }
    EXPECT_EQ(ReadAll(plain.fileName()), "plain");
    EXPECT_EQ(ReadAll(locked), "plain");
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none")));
    EXPECT_TRUE(PrintScratchFiles(scratch).isEmpty()) << PrintScratchFiles(scratch).join(' ').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({"folder", "locked.pdf", "plain.txt", "scratch"}));
}

// A disk that fills up during the print: told, the file printed before stays as it was, and no
// scratch file is left.
TEST_F(PrintingTest, APrintThatFillsTheDiskIsToldAndKeepsTheFileBefore) {
    BuildSmallDesign();
    const QString scratch = dir.filePath("scratch");
    const TempPathAt temp(scratch);
    ScriptedDialogRunner dialogs;
    dialogs.Then(ClickPrint);
    MainForm->PrintWindowItem->trigger();
    const QByteArray before = ReadAll(Pdf());
    ASSERT_TRUE(IsWholePdf(before));
    ASSERT_GT(before.size(), 1024);
    {
        const FileSizeLimit full(1024);
        dialogs.Then(ClickPrint).Answer(QMessageBox::Yes).Then([&scratch](QDialog& d) {
            EXPECT_TRUE(PrintScratchFiles(scratch).isEmpty()) << "left while the message shows";
            d.accept();
            return d.result();
        });
        MainForm->PrintSheetItem->trigger();
    }
    ASSERT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.shown[3].text, "Cannot print to " + Pdf());
    EXPECT_EQ(ReadAll(Pdf()), before);
    EXPECT_TRUE(PrintScratchFiles(scratch).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});

    // The disk fills up as the pages, printed whole, are put in place: the same; with room
    // enough the new pages are put in place whole.
    const rlim_t size = rlim_t(before.size());
    for (rlim_t limit : {rlim_t(0), size / 2, size - 1, 2 * size}) {
        SCOPED_TRACE(limit);
        const std::size_t shown = dialogs.shown.size();
        {
            std::optional<FileSizeLimit> full;
            RefusingFileSteps steps;
            // The first step of putting the pages in place makes their scratch file.
            steps.after = [&](int n) {
                if (n == 1) full.emplace(limit);
            };
            dialogs.Then(ClickPrint).Answer(QMessageBox::Yes);
            if (limit < size) dialogs.Answer(QDialog::Accepted);
            MainForm->PrintWindowItem->trigger();
        }
        if (limit < size) {
            ASSERT_EQ(dialogs.shown.size(), shown + 3);
            EXPECT_EQ(dialogs.shown.back().text, "Cannot print to " + Pdf());
            EXPECT_EQ(ReadAll(Pdf()), before);
        } else {
            ASSERT_EQ(dialogs.shown.size(), shown + 2);
            EXPECT_TRUE(IsWholePdf(ReadAll(Pdf())));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
    }
}

// The check that a printed file is whole finds a file cut short anywhere and one byte missing
// anywhere.
TEST(IsWholePdf, FindsAFileCutShortOrWithAPieceMissing) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, "signal W : integer;");
        writer.newPage();
        painter.drawRect(50, 50, 400, 300);
    }
    const QByteArray pdf = buffer.data();
    ASSERT_TRUE(IsWholePdf(pdf)) << pdf.right(400).toStdString();
    EXPECT_FALSE(IsWholePdf(QByteArray()));
    EXPECT_FALSE(IsWholePdf(pdf + "\n"));
    for (qsizetype at = 0; at < pdf.size(); ++at) {
        EXPECT_FALSE(IsWholePdf(pdf.left(at))) << "cut at " << at;
        EXPECT_FALSE(IsWholePdf(QByteArray(pdf).remove(at, 1))) << "byte " << at << " missing";
    }
}

// The page shows the window's own painting of the area, stretched by the doubling onto its
// place; a scrolled sheet prints its instances all the same.
TEST_F(PrintingTest, ThePrintoutIsTheSheetsPictureStretchedOntoItsPlace) {
    BuildSmallDesign();
    sheet->horizontalScrollBar()->setValue(40);
    sheet->verticalScrollBar()->setValue(30);
    QImage page(1000, 1400, QImage::Format_RGB32);
    page.fill(kUntouched);

    const PrintPlacement placement =
        PlacePrint(PrintSource(*sheet, PrintScope::Sheet), page.width(), page.height());
    ASSERT_TRUE(placement.Prints);
    EXPECT_EQ(placement.Source.Left, 60 - 40);
    EXPECT_EQ(placement.Source.Top, 80 - 30);
    const std::int64_t factor = placement.Destination.Width() / placement.Source.Width();
    EXPECT_GE(factor, 2);
    {
        QPainter painter(&page);
        PaintPrintout(painter, *sheet, placement);
    }
    page.save("/tmp/tnw-printout.png");

    const auto onPage = [&](const QPoint& window) {
        return QPoint(
            placement.Destination.Left + (window.x() - placement.Source.Left) * factor + factor / 2,
            placement.Destination.Top + (window.y() - placement.Source.Top) * factor + factor / 2);
    };
    // Inside the constant's picture (above its label), and on the empty sheet beside it.
    const QRect picture = sheet->PictureRect(*constant);
    EXPECT_EQ(page.pixelColor(onPage(picture.topLeft() + QPoint(12, 6))), kGrey);
    EXPECT_EQ(page.pixelColor(onPage(picture.topRight() + QPoint(3, 6))), kWhite);
    // Nothing beyond the destination.
    EXPECT_EQ(page.pixelColor(placement.Destination.Left - 2, placement.Destination.Top + 10),
              kUntouched);
    EXPECT_EQ(page.pixelColor(placement.Destination.Right + 1, placement.Destination.Bottom - 10),
              kUntouched);
}

// A wire label right of the last instance is printed whole, not cut after its first letter.
TEST_F(PrintingTest, TheSheetsAreaTakesTheWireLabelsIn) {
    BuildSmallDesign();
    Wire* wire = Model().Nets->Wires.Head->Item;
    Model().RenameWire(wire, "a rather long wire label");
    sheet->horizontalScrollBar()->setValue(20);
    const QRect label = sheet->WireLabelRect(*wire);
    const PrintRect area = PrintSource(*sheet, PrintScope::Sheet);
    EXPECT_GT(label.right(), SheetPrintArea(*Model().Nets).Right - 20);
    EXPECT_EQ(area.Right, label.right() + 1);
    EXPECT_EQ(area.Left, 60 - 20);

    QImage page(1000, 1400, QImage::Format_RGB32);
    const PrintPlacement placement = PlacePrint(area, page.width(), page.height());
    ASSERT_TRUE(placement.Prints);
    page.fill(kUntouched);
    {
        QPainter painter(&page);
        PaintPrintout(painter, *sheet, placement);
    }
    // The label's background reaches the right edge of the printout.
    const std::int64_t factor = placement.Destination.Width() / placement.Source.Width();
    const QPoint end(int(placement.Destination.Right - factor / 2),
                     int(placement.Destination.Top + (label.center().y() - area.Top) * factor));
    EXPECT_NE(page.pixelColor(end), kWhite);
    EXPECT_NE(page.pixelColor(end), kUntouched);
}

// An instance label widened for a long type name is printed whole as well.
TEST_F(PrintingTest, TheSheetsAreaTakesWideInstanceLabelsIn) {
    Component* wide = Model().CreateInstance(60, 80, "PowerSpectrum", 1, "");
    ASSERT_NE(wide, nullptr);
    sheet->horizontalScrollBar()->setValue(20);
    const QRect label = sheet->LabelRect(*wide);
    const QRect picture = sheet->PictureRect(*wide);
    ASSERT_LT(label.left(), picture.left());
    ASSERT_GT(label.right(), picture.right());
    const PrintRect area = PrintSource(*sheet, PrintScope::Sheet);
    EXPECT_EQ(area.Left, label.left());
    EXPECT_EQ(area.Right, label.right() + 1);
}

// The page of the PDF file as pdftoppm renders it, at the resolution given.
QImage RenderPdf(const QString& pdf, int dpi) {
    const QString prefix = QFileInfo(pdf).absolutePath() + "/rendered";
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, prefix});
    EXPECT_TRUE(render.waitForFinished(30000)) << "pdftoppm (poppler-utils) did not run";
    EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    return QImage(prefix + ".png");
}

// A wire from the lowest and rightmost block back to its own input runs below and right of the
// block: the printout shows those runs whole, not cut at the blocks' box.
TEST_F(PrintingTest, ASelfLoopOnTheLastBlockPrintsWhole) {
    BuildSmallDesign();
    Component* adder = Model().CreateInstance(200, 300, "+", 3, "");
    ASSERT_NE(adder, nullptr);
    Wire* loop = WireByClicks(adder, 0, adder, 0);
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(loop->Source, adder);
    // Red, to be told from the grey pictures on the page.
    Model().SelectWire(loop);
    sheet->Redraw();

    ScriptedDialogRunner dialogs;
    dialogs.Then(ClickPrint);
    MainForm->PrintSheetItem->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    constexpr int kDpi = 50;
    const QImage page = RenderPdf(Pdf(), kDpi);
    ASSERT_FALSE(page.isNull());
    page.save("/tmp/tnw-printed-self-loop.png");

    // Where a sheet point lands on the rendered page: placed as the print placed it, on the
    // printable part of the page.
    const QPrinter& printer = MainForm->SheetPrinter().Printer();
    const PrintPlacement placement =
        PlacePrint(PrintSource(*sheet, PrintScope::Sheet), printer.width(), printer.height());
    ASSERT_TRUE(placement.Prints);
    const std::int64_t factor = placement.Destination.Width() / placement.Source.Width();
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = double(kDpi) / printer.resolution();
    const auto onPage = [&](int sheetX, int sheetY) {
        const QPoint window = QPoint(sheetX, sheetY) - sheet->ScrollPosition();
        const double x = printable.left() + placement.Destination.Left +
                         (window.x() - placement.Source.Left + 0.5) * factor;
        const double y = printable.top() + placement.Destination.Top +
                         (window.y() - placement.Source.Top + 0.5) * factor;
        return QPoint(int(x * scale), int(y * scale));
    };
    const auto redNear = [&](const QPoint& at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = page.pixelColor(at + QPoint(dx, dy));
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
            }
        return false;
    };
    // The middle of the right run and of the lower run.
    const WireSegment& right = loop->DetourSegments[0];
    const WireSegment& lower = loop->BottomSegment;
    ASSERT_GT(right.Left, adder->X + 40);
    ASSERT_GT(lower.Top, adder->Y + 30);
    EXPECT_TRUE(redNear(onPage(right.Left + 1, right.Top + right.Height / 2)));
    EXPECT_TRUE(redNear(onPage(lower.Left + lower.Width / 2, lower.Top + 1)));
    // Inside the loop, beside the picture: the empty sheet.
    EXPECT_FALSE(redNear(onPage(right.Left - 5, right.Top + right.Height / 2)));
}

// An area two billion pixels wide prints at its own size, centred: only what lands on the page
// is painted, so this takes no longer than a small sheet.
TEST_F(PrintingTest, AHugeSheetPaintsOnlyWhatLandsOnThePage) {
    Component* far = Model().CreateInstance(-1000000000, -1000000000, "Constant", 1, "");
    Component* farther = Model().CreateInstance(1000000000, 1000000000, "Output", 2, "");
    ASSERT_TRUE(far && farther);
    QImage page(1000, 1400, QImage::Format_RGB32);
    page.fill(kUntouched);
    const PrintPlacement placement =
        PlacePrint(PrintSource(*sheet, PrintScope::Sheet), page.width(), page.height());
    ASSERT_TRUE(placement.Prints);
    EXPECT_EQ(placement.Destination.Width(), placement.Source.Width());
    EXPECT_LT(placement.Destination.Left, -999999000);
    {
        QPainter painter(&page);
        PaintPrintout(painter, *sheet, placement);
    }
    // The whole page shows the empty middle of the sheet.
    EXPECT_EQ(page.pixelColor(1, 1), kWhite);
    EXPECT_EQ(page.pixelColor(998, 1398), kWhite);

    ScriptedDialogRunner dialogs;
    dialogs.Then(ClickPrint);
    EXPECT_TRUE(MainForm->SheetPrinter().Print(*sheet, PrintScope::Sheet));
    EXPECT_TRUE(ReadAll(Pdf()).startsWith("%PDF"));
}

} // namespace
} // namespace tnw::test
