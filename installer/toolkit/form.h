#pragma once
// A fixed-size dialog-framed window built from its description. It knows no control kind: each
// kind's class makes its control and says what its notifications mean.

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control.h"
#include "description.h"
#include "win32/unique_handle.h"

namespace toolkit {

class Form {
 public:
  // An owned form stays above its owner and has no task bar button of its own. Closing an
  // owned form hides it; closing a form without owner ends the message loop.
  Form(const FormDescription& description, const Form* owner);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  HWND Handle() const { return window_; }

  // Whether the window is a toolkit form's.
  static bool IsForm(HWND window);

  // The control with the id, as its kind; throws std::logic_error when there is no such control
  // or it is of another kind, so that a form whose members are found in its constructor fails
  // when it is built.
  template <class T>
  T& Find(int id) const {
    if (auto* control = dynamic_cast<T*>(FindControl(id))) return *control;
    throw std::logic_error("No control of that kind with id " + std::to_string(id));
  }

  // Centred the first time as the description says; later where it was left.
  void Show();
  void Close();

  // Shows the form while its owner accepts no input; returns how it was left. Closing it by
  // its close box gives Cancel. Afterwards the form is hidden, not destroyed.
  ModalResult ShowModal();
  // Ends the modal display with the result once the running handler returns; a button's
  // kModalOk or kModalCancel then no longer applies.
  void EndModal(ModalResult result);

  // Hides the page's siblings, shows it and focuses its first control that takes the focus.
  void ShowPage(int pageId);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnCommand(int id, int code, HWND sender);
  void OnActivate(bool active);
  void RestoreFocus();

  void CreateControls();
  HFONT FontFor(const FontSpec& font);
  Control* FindControl(int id) const;
  Control* ControlOf(HWND window) const;
  HWND FirstFocusable() const;
  void PlaceFirstTime();

  const FormDescription& description_;
  const Form* owner_;
  HWND window_ = nullptr;
  win32::GdiObject font_;
  std::vector<win32::GdiObject> ownFonts_;
  std::vector<std::unique_ptr<Control>> controls_;
  HWND focus_ = nullptr;  // the control that gets the focus back when the form is activated
  bool placed_ = false;
  bool modal_ = false;
  bool endedByHandler_ = false;
  ModalResult modalResult_ = ModalResult::None;
};

}  // namespace toolkit
