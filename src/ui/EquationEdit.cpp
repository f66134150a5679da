/*
 * Builds a small fixed-layout window holding one line edit, which is parented to the form and so
 * deleted with it.
 */
#include "ui/EquationEdit.h"

#include <QLineEdit>

namespace tnw {

TEquationEditForm* EquationEditForm = nullptr;

TEquationEditForm::TEquationEditForm(QWidget* parent) : QWidget(parent) {
    setObjectName("EquationEditForm");
    setWindowTitle("Equation");
    resize(300, 80);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(8, 8, 284, 24);
}

} // namespace tnw
