#pragma once
// A frame of radio buttons answering with the index of the checked one.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace tnw {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QStringList& items, QWidget* parent = nullptr);
    // -1 when no item is checked.
    int ItemIndex() const;
    // An index that names no item leaves every item unchecked.
    void SetItemIndex(int index);
    QAbstractButton* Item(int index) const;

private:
    QButtonGroup* buttons_;
};

} // namespace tnw
