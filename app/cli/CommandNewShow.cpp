/*
 * Holds the new and show commands. new runs startup and saves the fresh state as a data file. show
 * opens a data file and prints its working copy to standard output, either as JSON or as text
 * escaped for the terminal.
 */
#include "CliCommands.h"
#include "DataFileFailures.h"
#include "values/EchoedText.h"

#include "core/AppState.h"
#include "files/DataFile.h"
#include "interchange/DataSetJson.h"
#include "interchange/DataSetText.h"
#include "startup/Startup.h"

#include <cstdio>

namespace zw7j::cli {

int RunNew(const QStringList& args)
{
    // The arguments must be exactly two with -o first, so "new x.dat" and "new -o" are both
    // refused.
    if (args.size() != 2 || args[0] != QLatin1String("-o"))
        return UsageError(QStringLiteral("new needs -o OUT.dat"));
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    return SaveOutputFile(state, args[1]) ? kOk : kFailed;
}

int RunShow(const QStringList& args)
{
    QStringList rest = args;
    // removeAll drops every --json wherever it stands, so only one non-option argument may remain.
    const bool json = rest.removeAll(QStringLiteral("--json")) > 0;
    if (rest.size() != 1 || rest[0].startsWith(QLatin1Char('-')))
        return UsageError(QStringLiteral("show needs one FILE.dat and at most --json"));

    // Only the paths and the language texts are set up here, not the full startup that new runs;
    // DataSetText needs the texts.
    AppState state;
    state.paths = ProgramPaths::In(ProgramFolder());
    state.texts = LanguageTexts(state.paths.LanguageFile);
    if (!OpenInputFile(state, rest[0]))
        return kFailed;

    // JSON escapes control characters itself; the text form is for a terminal.
    const QByteArray out = json ? DataSetJsonText(state.data.working)
                                : EscapedForTerminal(DataSetText(state.data.working, state.texts)).toUtf8();
    // fwrite with the byte count writes every byte and does not stop at a zero byte.
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return kOk;
}

} // namespace zw7j::cli
