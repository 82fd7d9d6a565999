// Whether a file holds what the record says was placed there: the one answer that both the
// installation (keep the file as the trader's original?) and the uninstallation (delete it as
// ours?) act on.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "files/file_digest.h"
#include "files/install_error.h"
#include "run/install_record_file.h"
#include "temp_folder.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace installer {
namespace {

const std::string kPlaced = "the package's library, as placed";

RecordedFile Placed() { return {"MQL4\\Libraries\\Vantrel.dll", kPlaced.size(), Sha256Hex(kPlaced), {}}; }

struct RecordedBytesCase {
  const char* name;
  const char* bytes;  // nullptr: no file
  bool holds;
};

const RecordedBytesCase kCases[] = {
    {"the placed bytes", "the package's library, as placed", true},
    {"one byte changed, same size", "the package's library, as plAced", false},
    {"a longer file that starts with them", "the package's library, as placed!", false},
    {"an empty file", "", false},
    {"no file", nullptr, false},
};

TEST(HoldsRecordedBytes, AnswersByTheSizeAndTheDigest) {
  for (const RecordedBytesCase& row : kCases) {
    TempFolder temp;
    if (row.bytes) temp.WriteFile(L"Vantrel.dll", row.bytes);
    EXPECT_EQ(HoldsRecordedBytes(temp / L"Vantrel.dll", Placed()), row.holds) << row.name;
  }
}

// Held open against readers by another program: not "changed since installing", which would
// keep the file as the trader's (the installation) or leave it behind as the trader's (the
// uninstallation), but a failure to open it, before anything changes.
TEST(HoldsRecordedBytes, AFileThatCannotBeReadIsNoAnswer) {
  TempFolder temp;
  temp.WriteFile(L"Vantrel.dll", kPlaced);
  const win32::KernelHandle held(CreateFileW((temp / L"Vantrel.dll").c_str(), GENERIC_READ, 0, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(held);
  try {
    HoldsRecordedBytes(temp / L"Vantrel.dll", Placed());
    FAIL() << "answered without reading the file";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.Message().rfind(L"Cannot open file \"" + temp / L"Vantrel.dll" + L"\".", 0), 0u)
        << win32::Utf8FromWide(error.Message());
  }
}

}  // namespace
}  // namespace installer
