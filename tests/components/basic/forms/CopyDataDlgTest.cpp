/*
 * Checks the dialog that edits the eight positions of a copy component. SetComponent attaches the
 * instance, the boxes are read once the form is shown, and OK writes them back while Cancel leaves
 * the instance alone. Three helpers list boxes and fields in one common order, so the tests can
 * pair them by index.
 */
#include "components/basic/forms/CopyDataDlg.h"

#include "components/basic/Copy.h"
#include "support/RecordingReporter.h"
#include "ui/UpDown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tnw;
using test::RecordingReporter;

namespace {

// The order is source start, source end, target start, target end, row before column. Positions,
// SetPositions and the lists in the layout test rely on it, so a change here has to be made in all
// of them.
std::vector<QLineEdit*> Edits(TCopyDataForm& f) {
    return {f.SSRowEdit, f.SSColumnEdit, f.SERowEdit, f.SEColumnEdit,
            f.TSRowEdit, f.TSColumnEdit, f.TERowEdit, f.TEColumnEdit};
}

std::vector<std::int32_t> Positions(const CopyComp& c) {
    return {c.SourceStartRow, c.SourceStartColumn, c.SourceEndRow, c.SourceEndColumn,
            c.TargetStartRow, c.TargetStartColumn, c.TargetEndRow, c.TargetEndColumn};
}

// v needs at least eight entries, as the indexing is unchecked.
void SetPositions(CopyComp& c, const std::vector<std::int32_t>& v) {
    c.SourceStartRow = v[0];
    c.SourceStartColumn = v[1];
    c.SourceEndRow = v[2];
    c.SourceEndColumn = v[3];
    c.TargetStartRow = v[4];
    c.TargetStartColumn = v[5];
    c.TargetEndRow = v[6];
    c.TargetEndColumn = v[7];
}

TEST(CopyDataForm, Layout) {
    TCopyDataForm form;
    EXPECT_EQ(form.windowTitle(), "Copy Data");
    EXPECT_EQ(form.SourceLabel->text(), "Source");
    EXPECT_EQ(form.TargetLabel->text(), "Target");
    // The headings must be larger than the captions beneath them.
    EXPECT_GT(form.SourceLabel->font().pixelSize(), form.SouSRowLabel->font().pixelSize());
    const std::vector<QLabel*> labels = {
        form.SouSRowLabel, form.SouSColumnLabel, form.SouERowsLabel, form.SouEColumnsLabel,
        form.TarSRowLabel, form.TarSColumnLabel, form.TarERowLabel,  form.TarEColumnLabel};
    // The source captions use the plural, End Rows and End Columns, and the target captions the
    // singular; the texts are compared exactly.
    const std::vector<QString> texts = {"Start Row", "Start Column", "End Rows", "End Columns",
                                        "Start Row", "Start Column", "End Row",  "End Column"};
    const std::vector<UpDown*> upDowns = {
        form.SSRowUpDown, form.SSColumnUpDown, form.SERowsUpDown, form.SEColumnUpDown,
        form.TSRowUpDown, form.TSColumnUpDown, form.TERowUpDown,  form.TEColumnUpDown};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(labels[i]->text(), texts[i]);
        EXPECT_EQ(Edits(form)[i]->text(), "0");
        EXPECT_EQ(upDowns[i]->Associated(), Edits(form)[i]);
        EXPECT_EQ(upDowns[i]->Max, 1000);
    }
}

TEST(CopyDataForm, ShowsAndStoresTheEightPositionsInOrder) {
    RecordingReporter rec;
    TCopyDataForm form;
    CopyComp copy("X", 2, 2);
    // Eight different values, so two swapped boxes or fields would show up.
    SetPositions(copy, {1, 2, 3, 4, 5, 6, 7, 8});
    form.SetComponent(&copy);
    form.show();
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(Edits(form)[i]->text(), QString::number(i + 1));
    // Covers a negative number, one above the arrows' maximum of 1000, zero and the largest 32-bit
    // value. All are stored as typed, so the arrows' range does not limit typed text.
    const std::vector<QString> typed = {"-1", "5000", "0", "2147483647", "10", "11", "12", "13"};
    for (std::size_t i = 0; i < 8; ++i)
        Edits(form)[i]->setText(typed[i]);
    form.OKBtn->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Positions(copy),
              (std::vector<std::int32_t>{-1, 5000, 0, 2147483647, 10, 11, 12, 13}));
    EXPECT_TRUE(rec.messages.empty());
}

TEST(CopyDataForm, CancelWritesNothing) {
    TCopyDataForm form;
    CopyComp copy("X", 2, 2);
    form.SetComponent(&copy);
    form.show();
    // The new component's end row is 0, so a 3 found there after Cancel would mean that the edit
    // had been written.
    form.SERowEdit->setText("3");
    form.CancelBtn->click();
    EXPECT_EQ(copy.SourceEndRow, 0);
}

} // namespace
