#pragma once
// The result table as the user reads it: pick a wire name in its drop-down, read its cells.

#include "ui/MatrixView.h"

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

namespace tnw::test {

inline QStringList PickResultCells(const QString& wireName) {
    QComboBox* names = ResultsForm->NameComboBox;
    const int index = names->findText(wireName);
    EXPECT_GE(index, 0) << wireName.toStdString();
    if (index < 0) return {};
    names->setCurrentIndex(index);
    emit names->activated(index);
    QStringList cells;
    for (int r = 0; r < ResultsForm->Cells->rowCount(); ++r)
        for (int c = 0; c < ResultsForm->Cells->columnCount(); ++c)
            cells << ResultsForm->Cells->Cell(r, c);
    return cells;
}

} // namespace tnw::test
