#pragma once
// Chart profiles as a terminal writes them, for tests and benchmarks.

#include <string>

#include "core/profile_text.h"

// "<chart>" header lines, one <window> with `indicators` indicator sections, then `extra` (CR LF
// lines, e.g. an expert block) and "</chart>", each section followed by an empty line as the
// terminal writes them. All line ends CR LF.
inline std::string RealisticProfile(const std::string& symbol, int indicators, const std::string& extra = "") {
  std::string text =
      "<chart>\r\nid=130475219810345201\r\nsymbol=" + symbol +
      "\r\nperiod=60\r\nleftpos=5840\r\ndigits=5\r\nscale=8\r\ngraph=1\r\nfore=0\r\ngrid=0\r\nvolume=0\r\n"
      "scroll=1\r\nshift=1\r\nohlc=1\r\naskline=0\r\ndays=0\r\ndescriptions=0\r\nshift_size=20\r\n"
      "fixed_pos=0\r\nwindow_left=26\r\nwindow_top=26\r\nwindow_right=1066\r\nwindow_bottom=470\r\n"
      "window_type=3\r\nbackground_color=0\r\nforeground_color=16777215\r\nbarup_color=65280\r\n"
      "bardown_color=65280\r\nbullcandle_color=0\r\nbearcandle_color=16777215\r\nchartline_color=65280\r\n"
      "volumes_color=3329330\r\ngrid_color=10061943\r\naskline_color=255\r\nstops_color=255\r\n\r\n"
      "<window>\r\nheight=100\r\nfixed_height=0\r\n<indicator>\r\nname=main\r\n</indicator>\r\n";
  for (int i = 0; i < indicators; ++i) {
    text += "<indicator>\r\nname=Moving Average\r\nperiod=" + std::to_string(10 + i) +
            "\r\nshift=0\r\nmethod=1\r\napply=0\r\ncolor=255\r\nstyle=0\r\nweight=1\r\nperiod_flags=0\r\n"
            "show_data=1\r\n</indicator>\r\n";
  }
  text += "</window>\r\n\r\n" + extra + (extra.empty() ? "" : "\r\n") + "</chart>\r\n\r\n";
  return text;
}

// The package's block as it lands where an old one (OldExpertBlock) was: an update keeps the
// expert's permission boxes, its flags.
inline installer::Lines WithOldFlags(installer::Lines block) {
  for (std::string& line : block) {
    if (line.rfind("flags=", 0) == 0) line = "flags=279";
  }
  return block;
}

// An old expert block, as an earlier installation left it.
inline std::string OldExpertBlock(const std::string& expertName) {
  return "<expert>\r\nname=" + expertName +
         "\r\nflags=279\r\nwindow_num=0\r\n<inputs>\r\nSourceDir=C:\\old\\Experts\\Files\r\n</inputs>\r\n"
         "</expert>\r\n";
}
