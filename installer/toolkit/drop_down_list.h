#pragma once
// A pick-only list, no typing, whose entries each carry a value beside the text they show.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control.h"

namespace toolkit {

class DropDownList : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  void Clear();
  // Entries show in the order they were added.
  void Add(const std::wstring& text, std::wstring value = {});
  int Count() const;
  int ItemIndex() const;  // -1 when nothing is selected
  void SetItemIndex(int index);
  // The selected entry's value; none when nothing is selected.
  std::optional<std::wstring> SelectedValue() const;
  // The selected entry as shown; empty when nothing is selected.
  std::wstring SelectedText() const;

  std::function<void()> OnChange;  // the selection changed

  bool TakesFocus() const override { return true; }
  void Notify(int code) override;

 protected:
  // The combo box of a row: the closed box gets the row's height.
  static HWND CreateComboBox(const ControlRow& row, HWND parent, HFONT font);

 private:
  std::vector<std::wstring> values_;  // index for index with the entries
};

namespace Kind {
inline constexpr ControlKind DropDownList{&toolkit::DropDownList::Create};
}  // namespace Kind

}  // namespace toolkit
