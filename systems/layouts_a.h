#pragma once
// The parts of the first half of the layout table (internal to systems/).
#include <vector>

#include "systems/layout.h"

namespace zentio {

using namespace layout_steps;  // the table builders

std::vector<Layout> LayoutsAInline();              // inline layouts "ABRA" to "Ceridian Web"
std::vector<Layout> LayoutsAAdpAloha();            // setup layouts "ADP-AS400" to "Aloha v6.7.38"
std::vector<Layout> LayoutsAAlohaToInfotronics();  // setup layouts "Aloha v12.3.34" to "Infotronics AE 1.0.3"
std::vector<Layout> LayoutsAVfnToCognos();         // setup layouts "VFN" to "IBM Cognos v10.2"

// Blank-padding and column helpers for fixed-width sample lines.
std::string PadTo(std::string text, size_t width);  // blanks appended up to width
std::string AtColumn(std::string line, size_t column,
                     std::string_view text);  // text placed from 1-based column
std::string Repeat(std::string_view text, size_t times);

}  // namespace zentio
