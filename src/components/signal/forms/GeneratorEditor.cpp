/*
 * Edits a generator's waveform settings in a dialog and has the generator make the samples.
 * SetGenerator must run before the dialog is shown, since showing it copies the instance into the
 * controls. Clicking a waveform only changes which edits are enabled. OK reads the edits into a
 * local copy, checks the point count, and only then changes the instance: element type, synthesis,
 * then stored parameters. Parameters() ties labels, edits and settings members together in the
 * column order that the enable and read tables share.
 */
#include "components/signal/forms/GeneratorEditor.h"

#include "components/signal/Generator.h"
#include "core/NumberText.h"
#include "ui/FormSupport.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

namespace {

// Per waveform (rows) and double parameter (columns, in Parameters() order: Min, Max, Period,
// Width, Phase, FM, Rise, Fall): whether its edit is enabled.
constexpr bool kEnabled[kWaveformCount][8] = {
    {true, true, true, false, true, true, false, false},    // Sine
    {true, true, true, true, true, false, true, true},      // Pulse
    {true, true, false, false, false, false, false, false}, // Ramp
    {true, true, false, false, false, false, true, true},   // Expotential
    {true, true, false, false, false, false, false, false}, // Noise
    {true, true, false, false, false, false, false, false}, // Sweep
};

} // namespace

TGeneratorForm::TGeneratorForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("GeneratorForm");
    setWindowTitle("Generator Settings");
    setFixedSize(337, 330);

    Bevel1 = AddBevel(*this, {8, 8, 321, 273});

    // The items stand in the order of the Waveform enum, because the item index is used directly
    // as the waveform's index and as the row in the tables.
    TypeRadioGroup =
        new TRadioGroup({"Sine", "Pulse", "Ramp", "Expotential", "Noise", "Sweep"}, this);
    TypeRadioGroup->setObjectName("TypeRadioGroup");
    TypeRadioGroup->setGeometry(16, 16, 105, 185);
    TypeRadioGroup->SetItemIndex(0);
    for (int i = 0; i < kWaveformCount; ++i)
        connect(TypeRadioGroup->Item(i), &QAbstractButton::clicked, this,
                &TGeneratorForm::TypeRadioGroupClick);

    // y is captured by reference and moves 29 down per row, so the order of the calls is the
    // layout: nine rows from 16 to 16 + 8 * 29 = 248.
    int y = 16;
    const auto row = [this, &y](const char* name, const char* text, QLabel*& label,
                                QLineEdit*& edit) {
        label = new QLabel(text, this);
        label->setObjectName(QString(name) + "Label");
        label->setGeometry(136, y, 41, 21);
        edit = new QLineEdit(this);
        edit->setObjectName(QString(name) + "Edit");
        edit->setGeometry(184, y, 129, 21);
        y += 29;
    };
    row("LevelMinus", "Min", LevelMinusLabel, LevelMinusEdit);
    row("LevelPlus", "Max", LevelPlusLabel, LevelPlusEdit);
    row("Period", "Period", PeriodLabel, PeriodEdit);
    row("Width", "Width", WidthLabel, WidthEdit);
    row("Phase", "Phase", PhaseLabel, PhaseEdit);
    row("FM", "FM ", FMLabel, FMEdit);
    row("Rise", "Rise", RiseLabel, RiseEdit);
    row("Fall", "Fall", FallLabel, FallEdit);
    row("Points", "Points", PointsLabel, PointsEdit);

    // In Qt's three-state cycle a click on a grayed box gives checked; after that click the box
    // has two states again.
    ComplexCheckBox = new QCheckBox("Complex", this);
    ComplexCheckBox->setObjectName("ComplexCheckBox");
    ComplexCheckBox->setGeometry(16, 216, 97, 21);
    // The user toggles between checked and unchecked only; grayed comes from a stored value.
    connect(ComplexCheckBox, &QCheckBox::clicked, this,
            [this] { ComplexCheckBox->setTristate(false); });

    const OkCancelButtons buttons = AddOkCancel(*this, {87, 293}, {175, 293});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TGeneratorForm::OKBtnClick);

    // Neighbours in this list are chained, so the Tab key follows the list whatever order the
    // widgets were created in.
    QWidget* order[] = {TypeRadioGroup,  LevelMinusEdit, LevelPlusEdit, PeriodEdit, WidthEdit,
                        PhaseEdit,       FMEdit,         RiseEdit,      FallEdit,   PointsEdit,
                        ComplexCheckBox, OKBtn,          CancelBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::array<TGeneratorForm::Parameter, 8> TGeneratorForm::Parameters() const {
    // Entry i belongs to column i of kEnabled and kWaveformReads: entry 3 is Width, which only
    // Pulse reads. A reordering here must be made in both tables too.
    return {{{LevelMinusLabel, LevelMinusEdit, &WaveformSettings::LevelMinus},
             {LevelPlusLabel, LevelPlusEdit, &WaveformSettings::LevelPlus},
             {PeriodLabel, PeriodEdit, &WaveformSettings::Period},
             {WidthLabel, WidthEdit, &WaveformSettings::Width},
             {PhaseLabel, PhaseEdit, &WaveformSettings::Phase},
             {FMLabel, FMEdit, &WaveformSettings::FM},
             {RiseLabel, RiseEdit, &WaveformSettings::Rise},
             {FallLabel, FallEdit, &WaveformSettings::Fall}}};
}

bool TGeneratorForm::SetGenerator(Component* component) {
    // The cast gives null for another kind or a null component; FormActivate then leaves the
    // controls unfilled, and OK merely closes the dialog.
    EditedComponent = dynamic_cast<GeneratorComp*>(component);
    return true;
}

void TGeneratorForm::FormActivate() {
    if (!EditedComponent) return;
    const GeneratorComp& gen = *EditedComponent;
    TypeRadioGroup->SetItemIndex(gen.TypeItemIndex);
    EnableWaveControls(gen.TypeItemIndex);
    for (const Parameter& p : Parameters())
        p.Edit->setText(DialogNumber(gen.*p.Member));
    PointsEdit->setText(QString::fromStdString(FormatLong(gen.NumberPoints)));
    if (gen.Complex == 0 || gen.Complex == 1) {
        // Showing a grayed state switches tristate on in Qt, so it is switched off here in case an
        // earlier instance left it on.
        ComplexCheckBox->setTristate(false);
        ComplexCheckBox->setCheckState(gen.Complex == 1 ? Qt::Checked : Qt::Unchecked);
    } else {
        ComplexCheckBox->setCheckState(Qt::PartiallyChecked);
    }
}

void TGeneratorForm::TypeRadioGroupClick() {
    EnableWaveControls(TypeRadioGroup->ItemIndex());
}

void TGeneratorForm::EnableWaveControls(int index) {
    // The index selects a table row and can come from a stored setting as well as from the radio
    // group, so its range is checked before use.
    if (index < 0 || index >= kWaveformCount) return;
    const std::array<Parameter, 8> parameters = Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].Label->setEnabled(kEnabled[index][i]);
        parameters[i].Edit->setEnabled(kEnabled[index][i]);
    }
}

GeneratorComp::WaveForm TGeneratorForm::CheckedForm() const {
    using Form = GeneratorComp::WaveForm;
    const Qt::CheckState state = ComplexCheckBox->checkState();
    return state == Qt::Unchecked ? Form::Real : state == Qt::Checked ? Form::Complex : Form::None;
}

void TGeneratorForm::SynthesizeWaveform(int index, std::int32_t points,
                                        const WaveformSettings& typed) {
    if (!EditedComponent) return;
    // The count and the waveform are taken first: a refused count makes no waveform.
    if (!EditedComponent->TakePointsAndType(index, points)) return;
    // Starts from the stored settings and overlays only what the waveform reads: Ramp takes Min
    // and Max from typed and passes the other six as stored.
    WaveformSettings settings = *EditedComponent;
    if (index >= 0 && index < kWaveformCount) {
        const std::array<Parameter, 8> parameters = Parameters();
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (kWaveformReads[index][i])
                settings.*parameters[i].Member = typed.*parameters[i].Member;
    }
    EditedComponent->Synthesize(index, points, CheckedForm(), settings);
}

void TGeneratorForm::OKBtnClick() {
    if (EditedComponent) {
        // A copy takes the parsed numbers, so the instance is untouched if a text is refused. All
        // eight parameters are read, those of disabled edits included.
        WaveformSettings typed = *EditedComponent;
        std::int32_t points = 0;
        std::vector<NumberField> fields;
        for (const Parameter& p : Parameters())
            fields.push_back({p.Edit, &(typed.*p.Member)});
        fields.push_back({PointsEdit, &points});
        if (!StoreNumbers(fields)) return;
        // A count that reads but that no waveform can have is mended like one that does not.
        const GeneratorComp::WaveForm form = CheckedForm();
        if (!GeneratorComp::PointsAllowed(points, form)) {
            PointsEdit->setFocus();
            PointsEdit->selectAll();
            return;
        }
        // The check box's type is the instance's only from OK on.
        if (form != GeneratorComp::WaveForm::None)
            EditedComponent->IsReal = form == GeneratorComp::WaveForm::Real;
        // The synthesis runs before the parameters are stored, because it takes the ones the
        // waveform does not read from the instance's old values. Afterwards all eight are stored,
        // read or not.
        SynthesizeWaveform(TypeRadioGroup->ItemIndex(), points, typed);
        for (const Parameter& p : Parameters())
            (*EditedComponent).*p.Member = typed.*p.Member;
        // A grayed box stores 2 whatever the value was: a stored 7 becomes 2, and either shows as
        // grayed the next time. IsReal stays as it was in that case.
        EditedComponent->Complex = form == GeneratorComp::WaveForm::Real      ? 0
                                   : form == GeneratorComp::WaveForm::Complex ? 1
                                                                              : 2;
    }
    accept();
}

void TGeneratorForm::showEvent(QShowEvent* event) {
    // Filled when shown, not on every activation: an error box closed over the dialog must not
    // wipe what was typed.
    FormActivate();
    QDialog::showEvent(event);
}

} // namespace tnw
