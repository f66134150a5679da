#pragma once
// The netlist listing that a run writes: its instances and wires, one line each.

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QTextEdit;

namespace tnw {

class NetList;

// The lines of a netlist's listing: a heading, one line per instance and one per wire, each in
// list order from the head.
std::vector<std::string> NetListListing(const NetList& nets);

class TNetListTextViewForm : public QWidget {
    Q_OBJECT
public:
    explicit TNetListTextViewForm(QWidget* parent = nullptr);

    QTextEdit* RichEdit1 = nullptr;

    // Replaces the view's text by the listing of the netlist; always true.
    bool ShowNetList(const NetList& nets);
    // The same at the next turn of the event loop, or at ListPending if that comes first: a
    // loop lists its body at every turn, and only the last listing can be seen.
    void ShowNetListSoon(const std::shared_ptr<NetList>& nets);
    void ListPending();

private:
    std::shared_ptr<NetList> pending_;
};

extern TNetListTextViewForm* NetListTextViewForm;

} // namespace tnw
