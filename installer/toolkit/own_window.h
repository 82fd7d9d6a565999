#pragma once
// Window classes of the toolkit's own controls. Other programs find controls by these names.

#include <windows.h>

namespace toolkit {

inline constexpr const char* kFormClass = "TessalineForm";
inline constexpr const char* kPageControlClass = "TessalinePageControl";
inline constexpr const char* kPageClass = "TessalinePage";
inline constexpr const char* kGroupBoxClass = "TessalineGroupBox";
inline constexpr const char* kLabelClass = "TessalineLabel";
inline constexpr const char* kSpeedButtonClass = "TessalineSpeedButton";

// Registers the classes above except the form's (once per process).
void RegisterControlClasses();

// A label's text colour; kDefaultColor for the system's window text colour.
void SetLabelColor(HWND label, COLORREF color);

}  // namespace toolkit
