#pragma once
// Control IDs of the wizard's windows, fixed so that tests and tools can find each control.
//
// The names (PickPatchBtn1 beside PickPathBtn2, Label3 before Label1, box1) are the forms' own
// fixed names and are kept exactly as they are on purpose, misspellings included: the forms,
// their handlers and the tests all use them. Do not rename them.

namespace MainFormIds {
constexpr int PageCtrl = 100;
constexpr int Page1 = 101;
constexpr int Page2 = 102;
constexpr int Page3 = 103;
constexpr int Label3 = 110;
constexpr int Label4 = 111;
constexpr int Label1 = 112;
constexpr int NextBtn1 = 113;
constexpr int NextBtn2 = 120;
constexpr int box1 = 121;
constexpr int ProviderPath = 122;
constexpr int PickPatchBtn1 = 123;
constexpr int InstallEASrc = 124;
constexpr int ChartList1 = 125;
constexpr int box2 = 131;
constexpr int ProcessorPath = 132;
constexpr int PickPathBtn2 = 133;
constexpr int InstallEADest = 134;
constexpr int ChartList2 = 135;
constexpr int WaitLabel = 136;  // which terminal the run waits for to close; empty otherwise
constexpr int StopWaitBtn = 137;  // in Next's place while a terminal that did not close in time is watched
constexpr int Label2 = 140;
constexpr int CloseBtn = 141;
constexpr int WarningLabel = 142;  // what an installation left out; empty when nothing
constexpr int StartedLabel = 143;  // the terminals closed for the run and started again
constexpr int KeptLabel = 144;  // the trader's inputs the new blocks kept; empty when none
constexpr int WhatIsLeftLabel = 145;  // per terminal, what the trader still has to do
}  // namespace MainFormIds

namespace SelectDirFrmIds {
constexpr int Drive = 200;
constexpr int FolderList = 201;
constexpr int SelectBtn = 202;
constexpr int CloseBtn = 203;
}  // namespace SelectDirFrmIds
