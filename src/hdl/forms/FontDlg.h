#pragma once
// The text editor's font dialog: a font and the colour of its text (Qt's own font dialog has no
// colour).

#include "hdl/forms/StyledTextView.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tnw {

class TFontDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFontDlg(QWidget* parent = nullptr);

    // The colours offered, by name.
    static const std::vector<std::pair<QString, QColor>>& Colours();

    void SetChoice(const FontChoice& choice);
    FontChoice Choice() const;

    QFontComboBox* FontNameBox;
    QSpinBox* FontSizeBox;
    QCheckBox* BoldBox;
    QCheckBox* ItalicBox;
    QCheckBox* UnderlineBox;
    QCheckBox* StrikeOutBox;
    QComboBox* ColourBox;
    QLabel* Sample;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void ShowSample();
};

} // namespace tnw
