// Resource tables: string tables and dialog templates, the data that the
// original kept in its resource script. The tables themselves live in res/.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Kinds of control a dialog template can hold.
enum class ControlKind {
    PushButton, // owner-drawn icon push button (IconButton)
    Edit,
    Static, // static text
    GroupBox,
    DrawArea, // static white rectangle that a page draws into
    ListBox,
    ComboBox,
    ListView, // report mode
    Radio,
    CheckBox,
};

// Style flags of a control; only those the pages use.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kMultiLine = 1u << 0, // edit
    kReadOnly = 1u << 1, // edit
    kAutoHScroll = 1u << 2, // edit
    kDropDownList = 1u << 3, // combo: list only
    kDropDown = 1u << 4, // combo: list with an edit
    kSorted = 1u << 5, // combo, list box
    kGroup = 1u << 6, // first radio of a group
    kDefaultButton = 1u << 7,
    kCentre = 1u << 8, // static text centred horizontally
    kCentreV = 1u << 9, // static text centred vertically
    kRight = 1u << 10, // static text right-aligned
    kStaticEdge = 1u << 11, // sunken static-edge border
    kVScroll = 1u << 12,
    kSingleSel = 1u << 13, // list view
    kShowSelAlways = 1u << 14, // list view
    kNoSortHeader = 1u << 15, // list view
    kNotify = 1u << 16, // list box
    kWantReturn = 1u << 17, // multi-line edit
    kHidden = 1u << 18, // created without WS_VISIBLE
    kDisabled = 1u << 19,
    kNumber = 1u << 20, // edit that accepts digits only
    kBorder = 1u << 21,
    kIcon = 1u << 22, // static showing an icon
};

struct ControlTemplate {
    int id; // control id; -1 for "none"
    ControlKind kind;
    std::string caption;
    int x, y, cx, cy; // dialog units
    unsigned style = kNoStyle;
};

struct DialogTemplate {
    int id = 0;
    std::string caption; // popup dialogs only
    int cx = 0, cy = 0; // dialog units
    bool child = true; // child page (no caption) or popup dialog
    std::vector<ControlTemplate> controls;
};

struct StringEntry {
    int id;
    const char* text;
};

// The text of string `id`, or "" when the tables hold none.
std::string LoadString(int id);

// The string `id` with its first `mark` ("%s", "%d") replaced by `text`; the
// text is inserted as it is, never read as a format. The string as loaded
// when it holds no mark.
std::string LoadStringWith(int id, const std::string& text, const char* mark = "%s");

// The string `id` with its marks ("%s" or "%d", as they come) replaced in turn
// by `values`, as printf fills them; each value is inserted as it is and never
// scanned for marks. Marks beyond the values stay.
std::string LoadStringWith(int id, std::initializer_list<std::string_view> values);

// The dialog template `id`; nullptr when none is registered.
const DialogTemplate* FindDialogTemplate(int id);

// Called by each resource group in res/ (res/Registry.cpp registers them
// all; the programs' and the tests' main call RegisterResources() first).
void AddStrings(const StringEntry* entries, std::size_t count);
void AddDialogTemplate(DialogTemplate tmpl);

} // namespace plat
