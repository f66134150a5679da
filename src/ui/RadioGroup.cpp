/*
 * Wraps a QButtonGroup whose ids are the item positions, so reading, setting and fetching an item
 * share one index.
 */
#include "ui/RadioGroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace tnw {

TRadioGroup::TRadioGroup(const QStringList& items, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Without an explicit id the group would assign negative ones, and no item index would
        // match.
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch();
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button on its own.
    buttons_->setExclusive(false);
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(false);
    // Exclusivity has to come back, or several items could then be checked together.
    buttons_->setExclusive(true);
}

QAbstractButton* TRadioGroup::Item(int index) const {
    return buttons_->button(index);
}

} // namespace tnw
