#pragma once
// The modes the sheets obey: select or wire (what a click on the sheet does), property or info
// (what a right click on an instance's label opens). Each pair keeps exactly one set. The main
// window's speed buttons write them; the sheet windows and the properties dispatch only read.

#include <QObject>

namespace tnw {

class EditorModes : public QObject {
    Q_OBJECT
public:
    bool Select() const { return select_; }
    bool Wire() const { return !select_; }
    bool Property() const { return property_; }
    bool Info() const { return !property_; }

    void SetSelect();
    void SetWire();
    void SetProperty();
    void SetInfo();

signals:
    void Changed();

private:
    void Set(bool& mode, bool on);

    bool select_ = true;
    bool property_ = true;
};

} // namespace tnw
