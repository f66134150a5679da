#pragma once
// "Simulate Options": edits the simulator's accuracies and pass count for the life of the
// process. The values live in the core options that every pre-simulation pass copies.

#include "model/SimOptions.h"

#include <QDialog>

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tnw {

class TSimOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSimOptionsDlg(SimOptions& options = SimulationOptions(), QWidget* parent = nullptr);

    // Every member back to its starting value.
    void FormCreate();
    // The edits show the members; the setup file name follows the active sheet's caption.
    void FormActivate();
    // Stores the three texts once every one reads; the first that is no number is reported and
    // left selected, the dialog stays open and nothing is stored.
    void OKBtnClick();

    double GetAbsoluteAccuracy() const { return m_options.GetAbsoluteAccuracy(); }
    double GetRelativeAccuracy() const { return m_options.GetRelativeAccuracy(); }
    void SetSetupFileName(const std::string& name) { m_options.SetSetupFileName(name); }
    // Where the caption of the main window's active sheet comes from.
    void SetActiveSheetCaption(std::function<std::string()> caption) {
        m_activeCaption = std::move(caption);
    }

    QFrame* Bevel1;
    QLabel* AbsoluteLabel;
    QLabel* RelativeLabel;
    QLabel* MaxPassesLabel;
    QLineEdit* AbsoluteEdit;
    QLineEdit* RelativeEdit;
    QLineEdit* MaxPassesEdit;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SimOptions& m_options;
    std::function<std::string()> m_activeCaption;
};

// The form object, made at start-up.
extern TSimOptionsDlg* SimOptionsDlg;

} // namespace tnw
