#pragma once
// "Generator Settings": the waveform and its parameters of a "Generator" instance. OK
// synthesises the waveform into the instance and stores the parameters and the element type the
// check box names; Cancel leaves the instance as it was.

#include "components/signal/Generator.h"
#include "components/signal/Waveform.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class Component;
class TRadioGroup;

class TGeneratorForm : public QDialog {
    Q_OBJECT
public:
    explicit TGeneratorForm(QWidget* parent = nullptr);

    // Remembers the instance to edit; any other kind leaves nothing to edit.
    bool SetGenerator(Component* component);
    // The controls show the instance: waveform, parameters with up to 15 significant digits,
    // and the check box (grayed for a Complex value other than 0 and 1).
    void FormActivate();
    void TypeRadioGroupClick();
    // Enables the edits (and their labels) the waveform uses; an index of no waveform changes
    // nothing.
    void EnableWaveControls(int index);
    // The point count and the numbers of `typed` that waveform `index` reads, then the instance
    // synthesises it in the form the check box names.
    void SynthesizeWaveform(int index, std::int32_t points, const WaveformSettings& typed);
    // Once every edit reads and the point count is one a waveform can have: the element type
    // (checked complex, unchecked real), the synthesis, then the eight parameters and the Complex
    // setting, and the dialog closes. A text that is no number, or a refused count, keeps it
    // open with that edit selected and nothing made or stored.
    void OKBtnClick();

    GeneratorComp* EditedComponent = nullptr;

    QFrame* Bevel1;
    TRadioGroup* TypeRadioGroup;
    QLabel* LevelMinusLabel;
    QLineEdit* LevelMinusEdit;
    QLabel* LevelPlusLabel;
    QLineEdit* LevelPlusEdit;
    QLabel* PeriodLabel;
    QLineEdit* PeriodEdit;
    QLabel* WidthLabel;
    QLineEdit* WidthEdit;
    QLabel* PhaseLabel;
    QLineEdit* PhaseEdit;
    QLabel* FMLabel;
    QLineEdit* FMEdit;
    QLabel* RiseLabel;
    QLineEdit* RiseEdit;
    QLabel* FallLabel;
    QLineEdit* FallEdit;
    QLabel* PointsLabel;
    QLineEdit* PointsEdit;
    QCheckBox* ComplexCheckBox;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // An edit of a double parameter with its label, in the order OK stores them.
    struct Parameter {
        QLabel* Label;
        QLineEdit* Edit;
        double WaveformSettings::*Member;
    };
    std::array<Parameter, 8> Parameters() const;
    // The form the check box names: unchecked real, checked complex, grayed none.
    GeneratorComp::WaveForm CheckedForm() const;
};

} // namespace tnw
