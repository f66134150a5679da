/*
 * Shows one component instance in a tabbed dialog: labels and pin buttons on one page, its
 * coloured VHDL template on another. SetComponent fills the labels and buttons at once and keeps
 * copies of two names; the template is loaded later by VHDL2Click, which showing the dialog and
 * changing the page reach through FormActivate and the VHDL menu item reaches directly.
 * StartDirectorySource and the instance therefore have to be set before the dialog is shown. A
 * load replaces whatever the edit holds, typed changes included.
 */
#include "hdl/forms/CompEditor.h"

#include "core/TextCodec.h"
#include "hdl/BuildVHDL.h"
#include "hdl/FormatVHDL.h"
#include "hdl/forms/EditMenu.h"
#include "hdl/forms/StyledTextView.h"
#include "model/Component.h"
#include "ui/RadioGroup.h"
#include "ui/UpDown.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tnw {

namespace {

// Places the label by fixed geometry, since the About page has no layout to do it; the parent owns
// the label.
QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

// The slots count from 1, ascend and lie symmetrically about the middle slot 3: two pins take the
// outer buttons 1 and 5, four leave 3 free. A count outside 1 to 5 gives an empty list, so that
// side shows no button.
std::vector<int> PinButtonSlots(int pins) {
    switch (pins) {
    case 1:
        return {3};
    case 2:
        return {1, 5};
    case 3:
        return {1, 3, 5};
    case 4:
        return {1, 2, 4, 5};
    case 5:
        return {1, 2, 3, 4, 5};
    default:
        return {};
    }
}

TCompEditorDlg::TCompEditorDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("CompEditorDlg");
    setWindowTitle("Component Propertys");
    resize(420, 380);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName("PageControl");
    AboutTabSheet = BuildAboutPage();
    ModelTabSheet = BuildModelPage();
    TabSheet1 = BuildVhdlPage();
    PageControl->addTab(AboutTabSheet, "About");
    PageControl->addTab(ModelTabSheet, "Model");
    PageControl->addTab(TabSheet1, "VHDL");
    // Index 2 is TabSheet1 by the order of the addTab calls above; a page inserted before it would
    // shift the index. The controls of the page exist all the same, only its tab is hidden.
    PageControl->setTabVisible(2, false);
    // Connected after the pages are in: the first addTab already makes a page current and emits
    // currentChanged, which would load a template before an instance or a start directory is set.
    connect(PageControl, &QTabWidget::currentChanged, this, &TCompEditorDlg::FormActivate);

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", this);
    CancelBtn->setObjectName("CancelBtn");
    // Both buttons merely close the dialog with their result; OK stores nothing of the model text
    // or the settings.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(buttons);
}

// The page has no parent here: addTab in the constructor hands it to the tab widget, which then
// owns it together with the children made below. The pin buttons stay hidden until SetComponent
// shows those in use.
QWidget* TCompEditorDlg::BuildAboutPage() {
    auto* page = new QWidget;
    page->setObjectName("AboutTabSheet");
    InstanceNameLabel = AddLabel(page, "InstanceNameLabel", {16, 8, 240, 28});
    QFont bold = InstanceNameLabel->font();
    bold.setBold(true);
    bold.setPointSize(16);
    InstanceNameLabel->setFont(bold);
    ComponentNameLabel = AddLabel(page, "ComponentNameLabel", {16, 40, 240, 16});
    InstanceNumberLabel = AddLabel(page, "InstanceNumberLabel", {16, 58, 240, 16});
    LibraryNameLabel = AddLabel(page, "LibraryNameLabel", {16, 76, 240, 16});
    ModelNameLabel = AddLabel(page, "ModelNameLabel", {16, 94, 240, 16});
    DefinitionLabel = AddLabel(page, "DefinitionLabel", {16, 116, 315, 70});
    DefinitionLabel->setWordWrap(true);
    DefinitionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The pins round a picture: inputs along its top, outputs along its bottom.
    PinImage = AddLabel(page, "PinImage", {120, 222, 180, 40});
    PinImage->setFrameShape(QFrame::Box);
    // Five buttons of width 36 fill the picture's width of 180 exactly: for i = 4 the left edge is
    // 120 + 144 = 264 and the right edge 300, where the picture ends too. The object names count
    // from 1, the arrays from 0.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* in = new QToolButton(page);
        in->setObjectName("InPin" + n + "SpeedButton");
        in->setGeometry(120 + 36 * i, 196, 36, 24);
        in->hide();
        InPinSpeedButtons[std::size_t(i)] = in;
        auto* out = new QToolButton(page);
        out->setObjectName("OutPin" + n + "SpeedButton");
        out->setGeometry(120 + 36 * i, 264, 36, 24);
        out->hide();
        OutPinSpeedButtons[std::size_t(i)] = out;
    }
    return page;
}

// Builds the edit for the template and its context menu. RichEdit has to exist before AddEditMenu
// runs, because the Edit items are connected to it there.
QWidget* TCompEditorDlg::BuildModelPage() {
    auto* page = new QWidget;
    page->setObjectName("ModelTabSheet");
    RichEdit = new QTextEdit(page);
    RichEdit->setObjectName("RichEdit");
    // Pasting brings in plain text only, without foreign fonts or colours.
    RichEdit->setAcceptRichText(false);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit->setTabChangesFocus(false);
    // Replaces the context menu QTextEdit has of its own by the signal connected below, which
    // opens ComponentModelPopupMenu.
    RichEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(RichEdit);

    ComponentModelPopupMenu = new QMenu(this);
    ComponentModelPopupMenu->setObjectName("ComponentModelPopupMenu");
    QMenu* file = ComponentModelPopupMenu->addMenu("&File");
    AddMenuItem(file, "Save1", "&Save");
    AddMenuItem(file, "SaveAs1", "Save &As...");
    Print1 = AddMenuItem(file, "Print1", "&Print...");
    AddMenuItem(file, "PrintSetup1", "P&rint Setup...");
    Edit = AddEditMenu(ComponentModelPopupMenu, RichEdit);
    QMenu* tools = ComponentModelPopupMenu->addMenu("Tools");
    AddMenuItem(tools, "Editor1", "Editor");
    QMenu* model = ComponentModelPopupMenu->addMenu("Model");
    // An action group is exclusive by default, so checking one language unchecks the one checked
    // before.
    auto* languages = new QActionGroup(this);
    for (const auto& [name, caption] :
         {std::pair{"VHDL2", "VHDL"}, std::pair{"C1", "C"}, std::pair{"SPICE1", "SPICE"},
          std::pair{"VERILOG1", "VERILOG"}}) {
        QAction* item = AddMenuItem(model, name, caption);
        item->setCheckable(true);
        languages->addAction(item);
    }
    // Relies on VHDL being the first entry of the list above. setChecked does not emit triggered,
    // so marking the item loads nothing.
    VHDL2 = model->actions().front();
    VHDL2->setChecked(true);

    connect(Print1, &QAction::triggered, this, &TCompEditorDlg::Print1Click);
    connect(VHDL2, &QAction::triggered, this, &TCompEditorDlg::VHDL2Click);
    connect(RichEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        ComponentModelPopupMenu->popup(RichEdit->mapToGlobal(at));
    });
    return page;
}

QWidget* TCompEditorDlg::BuildVhdlPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RegisteredCheckBox = new QCheckBox("Registered", page);
    RegisteredCheckBox->setObjectName("RegisteredCheckBox");
    ResetRadioGroup = new TRadioGroup({"High", "Low", "None"}, page);
    ResetRadioGroup->setObjectName("ResetRadioGroup");
    ResetRadioGroup->setTitle("Reset");
    ResetRadioGroup->SetItemIndex(2);
    ClockRadioGroup = new TRadioGroup({"High", "Low"}, page);
    ClockRadioGroup->setObjectName("ClockRadioGroup");
    ClockRadioGroup->setTitle("Clock");
    ClockRadioGroup->SetItemIndex(0);
    ClockEnableCheckBox = new QCheckBox("Clock Enable", page);
    ClockEnableCheckBox->setObjectName("ClockEnableCheckBox");
    // The state RegisteredCheckBoxClick would give for an unchecked box, which is how the box
    // starts; no click has run the slot yet.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ResetRadioGroup, ClockRadioGroup, ClockEnableCheckBox})
        w->setEnabled(false);
    TypeRadioGroup =
        new TRadioGroup({"Integer", "Signed", "Unsigned", "Std_logic", "Std_logic_vector"}, page);
    TypeRadioGroup->setObjectName("TypeRadioGroup");
    TypeRadioGroup->setTitle("Type");
    TypeRadioGroup->SetItemIndex(0);
    NameComboBox = new QComboBox(page);
    NameComboBox->setObjectName("NameComboBox");
    NameComboBox->addItems(
        {"In1", "In2", "In3", "In4", "In5", "Out1", "Out2", "Out3", "Out4", "Out5"});
    BitsEdit = new QLineEdit("32", page);
    BitsEdit->setObjectName("BitsEdit");
    BitsUpDown = new UpDown(page);
    BitsUpDown->setObjectName("BitsUpDown");
    BitsUpDown->Min = 1;
    BitsUpDown->Max = 32;
    // Agrees with the 32 that BitsEdit starts with.
    BitsUpDown->Position = 32;
    BitsUpDown->Associate(BitsEdit);
    SignedCheckBox = new QCheckBox("Signed", page);
    SignedCheckBox->setObjectName("SignedCheckBox");
    SignedCheckBox->setChecked(true);
    // clicked reports the user's action and not a setChecked call: code that sets the box has to
    // call the slot itself to keep the three dependent controls in step.
    connect(RegisteredCheckBox, &QCheckBox::clicked, this,
            &TCompEditorDlg::RegisteredCheckBoxClick);

    auto* bits = new QHBoxLayout;
    bits->addWidget(new QLabel("Bits", page));
    bits->addWidget(BitsEdit);
    bits->addWidget(BitsUpDown);
    bits->addWidget(SignedCheckBox);
    auto* left = new QVBoxLayout;
    left->addWidget(RegisteredCheckBox);
    left->addWidget(ResetRadioGroup);
    left->addWidget(ClockRadioGroup);
    left->addWidget(ClockEnableCheckBox);
    auto* right = new QVBoxLayout;
    right->addWidget(TypeRadioGroup);
    right->addWidget(NameComboBox);
    right->addLayout(bits);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left);
    layout->addLayout(right);
    return page;
}

// Null returns false and leaves the instance shown before as it was. The model text is not loaded
// here: in a dialog already visible the edit keeps the previous template until the next activation
// or choice of the VHDL item.
bool TCompEditorDlg::SetComponent(const Component* instance) {
    if (!instance) return false;
    componentName_ = instance->ComponentName;
    // Lets the next failed load warn again, even if the new instance has the same component name
    // as the last.
    missingModelTold_ = false;
    instanceName_ = instance->InstanceName;
    ComponentNameLabel->setText("Name: " + QString::fromStdString(instance->ComponentName));
    InstanceNumberLabel->setText("Number: " + QString::number(instance->InstanceNumber));
    InstanceNameLabel->setText(QString::fromStdString(instance->InstanceName));
    LibraryNameLabel->setText("Library: " + QString::fromStdString(instance->LibraryName));
    ModelNameLabel->setText("Model: " + QString::fromStdString(instance->ModelName));
    DefinitionLabel->resize(315, 70);
    DefinitionLabel->setText(QString::fromStdString(instance->Description));
    // Hides all five buttons first, since the previous instance may have used other slots. The
    // captions then count pins, not slots: four inputs take slots 1, 2, 4 and 5, which read In1,
    // In2, In3 and In4.
    const auto showPins = [](const std::array<QToolButton*, 5>& buttons, int pins,
                             const QString& prefix) {
        for (QToolButton* button : buttons)
            button->hide();
        int n = 0;
        for (int slot : PinButtonSlots(pins)) {
            QToolButton* button = buttons[std::size_t(slot - 1)];
            button->setText(prefix + QString::number(++n));
            button->show();
        }
    };
    showPins(InPinSpeedButtons, instance->GetNumInputs(), "In");
    showPins(OutPinSpeedButtons, instance->GetNumOutputs(), "Out");
    return true;
}

void TCompEditorDlg::FormActivate() {
    VHDL2Click();
}

// Works from the copied names alone, so the instance given to SetComponent need not exist any
// more.
void TCompEditorDlg::VHDL2Click() {
    std::u16string model;
    // Without a source the start directory is empty; calling an empty std::function would throw.
    const std::string start = StartDirectorySource ? StartDirectorySource() : std::string();
    if (!ReadModelTemplate(start, componentName_, model)) {
        // Without this the template of the instance shown before would stay under the new one's
        // name.
        RichEdit->clear();
        // Once per instance shown: the page is loaded again at every activation, the
        // warning's own closing included.
        if (!missingModelTold_) {
            // Set before the warning goes up, so a load that its closing triggers finds the flag
            // and only clears the text.
            missingModelTold_ = true;
            WarnMissingModels(start, {componentName_});
        }
        return;
    }
    // Each line of the template followed by a line end, as the export writes it.
    std::u16string text;
    for (std::u16string_view line : SplitLines(model)) {
        text += line;
        text += u'\n';
    }
    const StyledText coloured = FormatVHDL::ColourModel(text, DecodeText(instanceName_));
    // The roles belong to the units of coloured.Text(), where the instance name has already
    // replaced Xnum, so that text has to go into the edit and not the template's. With the name
    // U12, one unit shorter than Xnum, every unit after the first replacement stands at least one
    // place further left.
    RichEdit->setPlainText(ToQString(coloured.Text()));
    ShowStyledText(*RichEdit, coloured, DefaultFontChoice(Qt::black), QColor(255, 0, 0));
}

// Prints the edit as it stands, typed changes included. With no source set, or a source that
// returns null, the click does nothing.
void TCompEditorDlg::Print1Click() {
    // The printer is shared with the sheets and the text editor: where it prints is asked
    // each time, so the last printout is never written over unasked.
    if (QPrinter* printer = PrinterSource ? PrinterSource() : nullptr)
        PrintDocument(*RichEdit->document(), *printer, this, "PrintDialog", "Model File",
                      Qt::black);
}

// Only enables or greys the three controls; what is chosen in them stays and is there again when
// the box is next checked.
void TCompEditorDlg::RegisteredCheckBoxClick() {
    const bool on = RegisteredCheckBox->isChecked();
    ResetRadioGroup->setEnabled(on);
    ClockRadioGroup->setEnabled(on);
    ClockEnableCheckBox->setEnabled(on);
}

// Needed beside currentChanged, which stays silent when the dialog is shown again on the page it
// was left on: a new instance would then appear with the old template.
void TCompEditorDlg::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

} // namespace tnw
