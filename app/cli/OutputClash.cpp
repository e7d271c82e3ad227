/*
 * Refuses a command whose outputs would land on an input or on each other, before anything is
 * done. Each given output is compared with every input not changed in place and with every later
 * output. Clash prints one line naming both files.
 */
#include "OutputClash.h"
#include "CliCommands.h"

#include "storage/SafeFileWrite.h"
#include "values/EchoedText.h"

namespace zw7j::cli {

namespace {

int Clash(const NamedFile& output, const NamedFile& other)
{
    return ValueError(QStringLiteral("%1 %2 and %3 %4 are one file: an output never goes over an input or another "
                                     "output; nothing was done")
            .arg(output.name, Echoed(output.path), other.name, Echoed(other.path)));
}

} // namespace

std::optional<int> RefuseSharedFiles(const QList<NamedFile>& inputs, const QList<NamedFile>& outputs)
{
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const NamedFile& output = outputs[i];
        if (output.path.isEmpty())
            continue;
        for (const NamedFile& input : inputs) {
            if (!input.path.isEmpty() && !input.changedInPlace && SameFile(output.path, input.path))
                return Clash(output, input);
        }
        // Starting j after i compares each pair of outputs once.
        for (qsizetype j = i + 1; j < outputs.size(); ++j) {
            if (!outputs[j].path.isEmpty() && SameFile(output.path, outputs[j].path))
                return Clash(outputs[j], output);
        }
    }
    return std::nullopt;
}

} // namespace zw7j::cli
