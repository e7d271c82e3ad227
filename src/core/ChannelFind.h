#pragma once
#include "core/DataSet.h"

#include <QString>
#include <optional>

namespace zw7j {

// The channels Find and Go to look at: every channel some view of the grid shows (1-230).
constexpr int kLastFindableChannel = 230;

// The next channel after `from` (before it, going backwards), wrapping round and ending with
// `from` itself, whose name contains `text` without regard to case and accents (a letter with
// marks is looked for as the name would spell it: "Zürich" finds "ZURICH") or whose receive frequency, as
// the grid writes it ("146.52000"), starts with `text`. Blank text finds nothing.
std::optional<int> FindChannel(const DataCopy& copy, const QString& text, int from, bool forward);

// The channel a typed number or row label names ("150", "L3", "u10", "VFO-A-V", "H-FM", "P2"),
// if a view of the grid shows it.
std::optional<int> ChannelOfTypedLabel(const QString& text);

} // namespace zw7j
