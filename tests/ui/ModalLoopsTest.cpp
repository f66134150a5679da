// The dialogs not shown in their own modal loop elsewhere, each opened once by the command
// that shows it and closed from a timer while its loop runs: no scripted runner here.

#include "MainFormFixture.h"

#include "components/basic/forms/BasicDialogs.h"
#include "components/basic/forms/CopyDataDlg.h"
#include "components/basic/forms/GetSetDlg.h"
#include "components/basic/forms/PinMapDlg.h"
#include "components/basic/forms/ScaleAdjust.h"
#include "model/Sheet.h"
#include "support/TempDir.h"
#include "ui/ChildWin.h"
#include "ui/Error.h"
#include "ui/MatrixEditor.h"
#include "ui/Plotter.h"
#include "ui/PropertiesDispatch.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <vector>

namespace tnw::test {
namespace {

namespace fs = std::filesystem;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Watches for the program's modal dialogs. When the dialog running its loop is the one the
// next step names, the step acts on it from that loop; a step may open a dialog of its own.
// Dialogs still up after five seconds are rejected, so a test never hangs.
class ModalSteps {
public:
    struct Step {
        QString dialog; // object name
        std::function<void(QDialog&)> act;
    };

    explicit ModalSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [this] { timedOut_ = true; });
        guard_.start(5000);
    }
    ~ModalSteps() {
        EXPECT_FALSE(timedOut_) << "a dialog was left open";
        EXPECT_EQ(next_, steps_.size())
            << "dialog(s) never shown in their loop: "
            << (next_ < steps_.size() ? steps_[next_].dialog : "").toStdString();
    }

    QStringList shown;

private:
    void Poll() {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) return;
        if (timedOut_) {
            modal->reject();
            return;
        }
        // The last step has not begun yet: its dialog is still the active one.
        if (pending_ || next_ >= steps_.size() || modal->objectName() != steps_[next_].dialog)
            return;
        EXPECT_TRUE(modal->isVisible());
        shown << modal->objectName();
        pending_ = true;
        QTimer::singleShot(0, modal, [this, modal, act = steps_[next_++].act] {
            pending_ = false;
            act(*modal);
        });
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool pending_ = false;
    bool timedOut_ = false;
    QTimer poll_;
    QTimer guard_;
};

void ClickButton(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

const auto Cancel = [](QDialog& d) { ClickButton(d, "CancelBtn"); };
const auto Reject = [](QDialog& d) { d.reject(); };

class ModalLoopsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        MainForm->FileNewItem->trigger();
        sheet = MainForm->ActiveSheet();
        ASSERT_NE(sheet, nullptr);
    }
    Component* Place(const std::string& type) {
        return sheet->Model().DropInstance(20 + 90 * count_++, 100, type);
    }

    TMDIChild* sheet = nullptr;
    TempDir dir;

private:
    int count_ = 0;
};

TEST_F(ModalLoopsTest, PropertiesDialogsAndTheMatrixEditor) {
    const struct {
        const char* type;
        const char* dialog;
    } rows[] = {
        {"Output", "PinMapForm"},        {"kA-b", "ScaleDlg"},
        {"Set", "GetSetForm"},           {"Copy", "CopyDataForm"},
        {"Constant", "MatrixEditorDlg"},
    };
    for (const auto& row : rows) {
        Component* instance = Place(row.type);
        ASSERT_NE(instance, nullptr) << row.type;
        ModalSteps steps({{row.dialog, Cancel}});
        LabelRightClick(*sheet, instance, false);
        EXPECT_EQ(steps.shown, QStringList{row.dialog});
    }
    for (QDialog* d : std::initializer_list<QDialog*>{
             FamilyForm<TPinMapForm>(), FamilyForm<TScaleDlg>(), FamilyForm<TGetSetForm>(),
             FamilyForm<TCopyDataForm>(), MatrixEditorDlg})
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
}

TEST_F(ModalLoopsTest, TheMatrixEditorsFileDialogs) {
    Component* constant = Place("Constant");
    const auto trigger = [](QAction* item) { return [item](QDialog&) { item->trigger(); }; };
    ModalSteps steps({{"MatrixEditorDlg", trigger(MatrixEditorDlg->LoadItem)},
                      {"OpenDialog", Reject},
                      {"MatrixEditorDlg", trigger(MatrixEditorDlg->SaveItem)},
                      {"SaveDialog", Reject},
                      {"MatrixEditorDlg", Cancel}});
    EXPECT_EQ(EditMatrix(constant), QDialog::Rejected);
    EXPECT_EQ(steps.shown.size(), 5);
}

// In its real loop the error box of the editor, which stays on top, is the editor's own and the
// topmost modal window; a picture of the two: /tmp/editor_error_box.png.
TEST_F(ModalLoopsTest, AnErrorBoxOpensAboveTheMatrixEditor) {
    Component* constant = Place("Constant");
    const std::string empty = dir.Put("empty.dat", "");
    ModalSteps steps(
        {{"MatrixEditorDlg", [](QDialog&) { MatrixEditorDlg->LoadItem->trigger(); }},
         {"OpenDialog",
          [&](QDialog& d) {
              auto* name = d.findChild<QLineEdit*>("fileNameEdit");
              ASSERT_NE(name, nullptr);
              name->setText(Q(empty));
              d.accept();
          }},
         {"ErrorDlg",
          [](QDialog& box) {
              EXPECT_EQ(QApplication::activeModalWidget(), &box);
              EXPECT_EQ(box.parentWidget(), MatrixEditorDlg);
              ASSERT_NE(box.windowHandle(), nullptr);
              EXPECT_EQ(box.windowHandle()->transientParent(), MatrixEditorDlg->windowHandle());
              EXPECT_TRUE(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
              EXPECT_TRUE(MatrixEditorDlg->frameGeometry().contains(box.geometry().center()));
              QApplication::processEvents();
              const QPixmap shot = box.screen()->grabWindow(0);
              EXPECT_TRUE(shot.save("/tmp/editor_error_box.png"));
              // The box is drawn over the editor where they overlap.
              const QPoint inBox = box.geometry().center();
              EXPECT_EQ(shot.toImage().pixelColor(inBox),
                        box.grab().toImage().pixelColor(box.rect().center()));
              ClickButton(box, "OKBtn");
          }},
         {"MatrixEditorDlg", Cancel}});
    EXPECT_EQ(EditMatrix(constant), QDialog::Rejected);
    EXPECT_EQ(ErrorDlg->parentWidget(), nullptr);
}

TEST_F(ModalLoopsTest, FileDialogsAndTheReplaceQuestion) {
    {
        ModalSteps steps({{"OpenDialog", Reject}});
        MainForm->FileOpenItem->trigger();
    }
    EXPECT_EQ(MainForm->SheetList().size(), 1);

    // Save pressed on the default text asks again; then a name that is taken is typed: the
    // question, No, and the name asked for again.
    const std::string taken = dir.Put("taken.tnw", "keep me");
    ModalSteps steps(
        {{"SaveDialog",
          [&](QDialog& d) {
              auto* name = d.findChild<QLineEdit*>("fileNameEdit");
              ASSERT_NE(name, nullptr);
              EXPECT_EQ(name->text(), "*.tnw");
              static_cast<QFileDialog&>(d).setDirectory(Q(dir.Path()));
              d.accept();
          }},
         {"SaveDialog",
          [&](QDialog& d) {
              auto* name = d.findChild<QLineEdit*>("fileNameEdit");
              ASSERT_NE(name, nullptr);
              name->selectAll();
              QTest::keyClicks(name, Q(taken));
              d.accept();
          }},
         {"ReplaceQuestion",
          [](QDialog& d) { static_cast<QMessageBox&>(d).button(QMessageBox::No)->click(); }},
         {"SaveDialog", Reject}});
    MainForm->FileSaveAsItem->trigger();
    EXPECT_EQ(TempDir::Read(taken), "keep me");
    EXPECT_FALSE(fs::exists(dir.File("*.tnw")));
    EXPECT_EQ(sheet->windowTitle().toStdString(), "NONAME1");
}

TEST_F(ModalLoopsTest, ThePlotWindowsFileDialogs) {
    PlotForm1->show();
    {
        ModalSteps steps({{"OpenDialog", Reject}});
        PlotForm1->Open1->trigger();
    }
    ModalSteps steps({{"SaveDialog", Reject}});
    PlotForm1->SaveAs1->trigger();
}

} // namespace
} // namespace tnw::test
