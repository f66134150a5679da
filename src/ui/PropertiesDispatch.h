#pragma once
// The right click on an instance's label, and the one table from a component's type name to
// the dialog that edits the instance. The sheet window's mouse handling calls in here.

#include <functional>
#include <string>
#include <vector>

namespace tnw {

class Component;
class TMDIChild;

// What a right click on an instance label opens.
enum class LabelClickAction { Nothing, Properties, ModelViewer };

// Info mode opens the model viewer, property mode the properties dialog; Alt swaps the two.
// With neither mode set nothing opens.
LabelClickAction ChooseLabelClickAction(bool altHeld, bool infoMode, bool propertyMode);

// The right click on the label of an instance of the sheet, with the main window's modes:
// only in select mode; the instance becomes the sheet's current one, then its properties
// dialog or the model viewer opens.
void LabelRightClick(TMDIChild& sheet, Component* instance, bool altHeld);

// Marks the sheet modified whatever follows, then opens what the first row holding the
// instance's type name gives. False when no row holds it (nothing opens).
bool ShowProperties(TMDIChild& sheet, Component* instance);

// The type names of the table, in row order.
std::vector<std::string> PropertiesTypeNames();

// What opens the component model viewer, which is made elsewhere. Without one, nothing opens.
// Returns the previous hook.
using ComponentHook = std::function<void(Component*)>;
ComponentHook SetModelViewerHook(ComponentHook hook);

} // namespace tnw
