#pragma once
// A form described as data: one row per control, as a designer's table would list it.

#include <windows.h>

#include <vector>

namespace toolkit {

enum class Kind {
  PageControl,     // container of pages; shows one page, no tabs
  Page,
  Label,           // centred both ways, words wrapped
  Button,
  SpeedButton,     // clicked with the mouse only, never takes the focus
  GroupBox,        // container with a framed caption
  LabelledEdit,    // edit box with its caption 3 pixels above it
  CheckBox,
  DropDownList,    // pick only, no typing
  DriveList,       // the machine's drives, pick only
  FolderTreeList,  // the open folder with its ancestors and sub-folders
};

// Settings of one control, combined with |.
enum Setting : unsigned {
  kReadOnly = 1u << 0,      // edit: the text can be selected and copied, not typed
  kChecked = 1u << 1,       // check box: checked at start
  kActivePage = 1u << 2,    // page: shown at start
  kModalOk = 1u << 3,       // button: ends its form's modal display with Ok
  kModalCancel = 1u << 4,   // button: ends its form's modal display with Cancel
  kFillParent = 1u << 5,    // position and size are those of the parent's client area
};

inline constexpr int kOnForm = 0;

inline constexpr COLORREF kDefaultColor = CLR_INVALID;

// Fonts are given by character height in pixels; an empty face means the form's font.
struct FontSpec {
  const char* face = nullptr;
  int pixelHeight = 0;
  COLORREF color = kDefaultColor;
};

struct ControlRow {
  int id;                   // control ID, stable so that other programs can find the control
  const char* name;
  Kind kind;
  int parent;               // id of a page or group box; kOnForm for the form itself
  int left, top, width, height;  // pixels, within the parent's client area
  const char* text = "";
  unsigned settings = 0;
  FontSpec font = {};
  const char* caption = nullptr;  // labelled edit: its label's text
};

// Where a form appears the first time it is shown; later it keeps its last position.
enum class Position { DesktopCenter, OwnerCenter };

// Rows are created in order; within one parent, that order is also the keyboard order.
struct FormDescription {
  const char* caption;
  int clientWidth, clientHeight;
  FontSpec font;
  Position position;
  std::vector<ControlRow> controls;
};

}  // namespace toolkit
