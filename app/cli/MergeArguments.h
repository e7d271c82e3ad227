#pragma once
#include "core/ChannelMerge.h"

#include <QStringList>
#include <optional>

namespace zw7j::cli {

// Takes the merge options out of `args`: --mode free|location, --from N (1-200),
// --skip-duplicates, --banks target|source|none|N, each at most once; the rest is left in
// `args`. Without them: by location, banks from the target. Empty, with `error` saying which
// option is wrong, when one is.
std::optional<MergeOptions> TakeMergeOptions(QStringList& args, QString& error);

// A merging command's arguments: the merge options, and the rest for the command to read.
struct MergeCommandLine {
    MergeOptions options;
    QStringList rest;
};
// The merge options of `command` taken out of `args`; empty, with the usage error printed,
// when one is wrong.
std::optional<MergeCommandLine> ParseMergeCommandLine(const QString& command, const QStringList& args);

} // namespace zw7j::cli
