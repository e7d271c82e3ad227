#pragma once
#include "core/AppState.h"

class QWidget;

namespace zw7j {

class Prompter;

// File › Print…: the channel list in the print preview, landscape, from which the system's print
// dialog prints it.
void ShowPrintPreview(QWidget& parent, const AppState& state);

// File › Export as PDF…: the channel list written to a PDF chosen in the save dialog. A name
// without ".pdf" gets it. A file that cannot be written is reported and the old one kept.
void ExportChannelListPdf(const AppState& state, Prompter& prompter);

} // namespace zw7j
