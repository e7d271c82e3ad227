/*
 * Implements `backups`, which lists the stored image backups of the supported model as
 * tab-separated lines or JSON, or restores one of them to a data file. Both paths run startup
 * read-only and take the list from ListImageBackups. Listing summarises each backup against the
 * working data set and the P channel defaults. Restoring decodes the chosen backup over the
 * working copy and saves it. Numbers start at 1 in the order ListImageBackups returns, so a number
 * shown by the listing picks the same backup in restore.
 */
#include "CliCommands.h"
#include "DataFileFailures.h"
#include "OutputClash.h"
#include "InOutArguments.h"

#include "core/AppState.h"
#include "core/ProgramFolder.h"
#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "files/ImageBackup.h"
#include "interchange/BackupRestore.h"
#include "startup/Startup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace zw7j::cli {

namespace {

QJsonValue OrNull(const std::optional<int>& value)
{
    // A missing value becomes JSON null instead of a missing key, so every backup object has the
    // same keys.
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonObject BackupJson(int number, const BackupSummary& summary)
{
    const ImageBackup& backup = summary.backup;
    // A default QJsonValue is null, so a backup without an identity gets "identity": null.
    QJsonValue identity;
    if (backup.identity) {
        identity = QJsonObject{{QStringLiteral("model"), backup.identity->model},
                               {QStringLiteral("version"), backup.identity->version},
                               {QStringLiteral("bandVariant"), backup.identity->bandVariant},
                               {QStringLiteral("typeCode"), backup.identity->typeCode}};
    }
    return QJsonObject{
        {QStringLiteral("number"), number},
        {QStringLiteral("file"), backup.path},
        {QStringLiteral("when"), backup.when.toString(Qt::ISODateWithMs)},
        {QStringLiteral("kind"), backup.kind},
        {QStringLiteral("identity"), identity},
        {QStringLiteral("channelsInUse"), OrNull(summary.channelsInUse)},
        {QStringLiteral("canOpen"), backup.canOpen()},
        {QStringLiteral("problem"), backup.canOpen() ? QJsonValue() : QJsonValue(backup.problem)},
    };
}

QString BackupLine(int number, const BackupSummary& summary)
{
    const ImageBackup& backup = summary.backup;
    // channelsInUse is dereferenced only when the backup can be opened, so this needs the summary
    // to hold a count in that case.
    const QString state = backup.canOpen() ? QStringLiteral("%1 channels in use").arg(*summary.channelsInUse)
                                           : QStringLiteral("cannot be opened: ") + backup.problem;
    // Five fields separated by tabs: number, time to the second, kind, identity text, and the
    // channel count or the reason the backup cannot be opened.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(number).arg(backup.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        backup.kind, BackupIdentityText(backup), state);
}

int ListBackups(bool json)
{
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    const QList<BackupSummary> summaries = SummariseBackups(ListImageBackups(state.identity.SupportedModel),
        state.data.working, state.PChannelDefaults);
    // JSON output is written even for an empty list, as "[]", and puts nothing on standard error.
    if (json) {
        QJsonArray list;
        for (int i = 0; i < summaries.size(); ++i)
            list.append(BackupJson(i + 1, summaries[i]));
        std::fputs(QJsonDocument(list).toJson().constData(), stdout);
        return kOk;
    }
    // A person typing the command learns where backups would be; the list itself stays empty.
    if (summaries.isEmpty())
        std::fprintf(stderr, "zw7j-cli: no backups yet in %s\n", qPrintable(ImageBackupFolder()));
    for (int i = 0; i < summaries.size(); ++i)
        std::printf("%s\n", qPrintable(BackupLine(i + 1, summaries[i])));
    return kOk;
}

// Number N (from 1, newest first) as a data file, the way `decode` makes one: over a new data set,
// with the type code kept beside the backup.
int RestoreBackup(const QStringList& args)
{
    const std::optional<InOutArguments> inOut = ParseInOut(args);
    bool isNumber = false;
    // Here the input slot holds N, not a file. toInt fails on anything that is not a whole number
    // (for example "2x"), and that gives a usage error.
    const int number = inOut ? inOut->input.toInt(&isNumber) : 0;
    if (!inOut || !isNumber || number < 1)
        return UsageError(QStringLiteral("backups restore needs a backup number N (1 is the newest) and -o OUT.dat"));
    // The guard is made from OUT before startup, and its WriteRefusal is checked just before
    // saving. A refusal fails the command with nothing written.
    const DataFileGuard output(inOut->output);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    const QList<ImageBackup> backups = ListImageBackups(state.identity.SupportedModel);
    // For example, with 3 backups `restore 5` fails and names both 5 and 3.
    if (number > backups.size())
        return Failure(QStringLiteral("There is no backup %1; `zw7j-cli backups` lists %2.").arg(number).arg(backups.size()));
    // N counts from 1, so restore 1 takes index 0.
    const ImageBackup& backup = backups[number - 1];
    const std::optional<DataCopy> decoded = DecodeBackup(backup, state.data.working, state.PChannelDefaults);
    if (!decoded)
        return Failure(QStringLiteral("The backup %1 cannot be opened: %2.").arg(backup.path, backup.problem));
    state.data.working = *decoded;
    // Refuses when OUT is the backup file itself, so a restore cannot write over its own source.
    // The returned value is the exit status to use.
    if (const auto clash = RefuseSharedFiles({{QStringLiteral("backup %1").arg(number), backup.path}}, {{QStringLiteral("-o"), inOut->output}}))
        return *clash;
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    return SaveOutputFile(state, inOut->output) ? kOk : kFailed;
}

} // namespace

int RunBackups(const QStringList& args)
{
    if (!args.isEmpty() && args.first() == QLatin1String("restore"))
        return RestoreBackup(args.mid(1));
    // Only no arguments, or exactly one "--json", lists backups. "--json" together with anything
    // else is a usage error.
    if (args.isEmpty() || args == QStringList{QStringLiteral("--json")})
        return ListBackups(!args.isEmpty());
    return UsageError(QStringLiteral("backups takes --json, or restore N -o OUT.dat"));
}

} // namespace zw7j::cli
