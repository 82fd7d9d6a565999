#pragma once
// A form described as data: one row per control, as a designer's table would list it.

#include <windows.h>

#include <memory>
#include <vector>

namespace toolkit {

class Control;
struct ControlRow;

// How a row's control is made. Each control's header names its kinds in namespace Kind
// (Kind::Button in button.h), so that a new kind is added in its own file alone.
struct ControlKind {
  std::unique_ptr<Control> (*create)(const ControlRow& row, HWND parent, HFONT font);
};

// Settings of one control, combined with |.
enum Setting : unsigned {
  kReadOnly = 1u << 0,      // edit: the text can be selected and copied, not typed
  kChecked = 1u << 1,       // check box: checked at start
  kActivePage = 1u << 2,    // page: shown at start
  kModalOk = 1u << 3,       // button: ends its form's modal display with Ok unless its handler ended it
  kModalCancel = 1u << 4,   // button: the same with Cancel
  kFillParent = 1u << 5,    // position and size are those of the parent's client area
};

inline constexpr int kOnForm = 0;

inline constexpr COLORREF kDefaultColor = CLR_INVALID;

// Fonts are given by character height in pixels; no face means the form's font.
struct FontSpec {
  const wchar_t* face = nullptr;
  int pixelHeight = 0;
  COLORREF color = kDefaultColor;
};

struct ControlRow {
  int id;                   // control ID, stable so that other programs can find the control
  const char* name;         // for the program's own error texts only
  ControlKind kind;
  int parent;               // id of a page or group box; kOnForm for the form itself
  int left, top, width, height;  // pixels, within the parent's client area
  const wchar_t* text = L"";
  unsigned settings = 0;
  FontSpec font = {};
  const wchar_t* caption = nullptr;  // labelled edit: its label's text
};

// Where a form appears the first time it is shown; later it keeps its last position.
enum class Position { DesktopCenter, OwnerCenter };

// Rows are created in order; within one parent, that order is also the keyboard order.
struct FormDescription {
  const wchar_t* caption;
  int clientWidth, clientHeight;
  FontSpec font;
  Position position;
  std::vector<ControlRow> controls;
};

}  // namespace toolkit
