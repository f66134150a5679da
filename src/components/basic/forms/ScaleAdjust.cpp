#include "components/basic/forms/ScaleAdjust.h"

#include "components/basic/Scale.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "ui/FormSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tnw {

TScaleDlg::TScaleDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ScaleDlg");
    setWindowTitle("Enter adjustment factors");
    setFixedSize(273, 214);

    Bevel1 = AddBevel(*this, {8, 8, 257, 161});

    Label1 = new QLabel("Scale factor k", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(24, 40, 100, 21);
    kEdit = new QLineEdit("1.0", this);
    kEdit->setObjectName("kEdit");
    kEdit->setGeometry(128, 40, 121, 21);

    Label2 = new QLabel("offset factor b", this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(24, 104, 100, 21);
    bEdit = new QLineEdit("0.0", this);
    bEdit->setObjectName("bEdit");
    bEdit->setGeometry(128, 104, 121, 21);

    const OkCancelButtons buttons = AddOkCancel(*this, {55, 180}, {143, 180});
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;
    connect(OKBtn, &QPushButton::clicked, this, &TScaleDlg::OKBtnClick);
}

bool TScaleDlg::SetComponent(Component* component) {
    m_component = dynamic_cast<ScaleComp*>(component);
    return true;
}

void TScaleDlg::FormShow() {
    if (!m_component) return;
    kEdit->setText(DialogNumber(m_component->ScaleFactor));
    bEdit->setText(DialogNumber(m_component->Offset));
}

void TScaleDlg::OKBtnClick() {
    if (m_component) {
        try {
            m_component->ScaleFactor = ParseDouble(kEdit->text().toStdString());
            m_component->Offset = ParseDouble(bEdit->text().toStdString());
        } catch (const ConversionError& error) {
            ReportConversionError(error);
        }
    }
    accept();
}

void TScaleDlg::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
    CentreOnScreen(*this);
}

} // namespace tnw
