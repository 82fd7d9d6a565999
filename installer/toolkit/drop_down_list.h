#pragma once
// A pick-only list whose entries each carry a value beside the text they show.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "control.h"

namespace toolkit {

class DropDownList : public Control {
 public:
  using Control::Control;

  void Clear();
  void Add(const std::string& text, std::string value = {});
  int Count() const;
  int ItemIndex() const;  // -1 when nothing is selected
  void SetItemIndex(int index);
  // The selected entry's value; none when nothing is selected.
  std::optional<std::string> SelectedValue() const;

  std::function<void()> OnChange;  // the selection changed

  void Notify(int code) override;

 private:
  std::vector<std::string> values_;  // index for index with the entries
};

}  // namespace toolkit
