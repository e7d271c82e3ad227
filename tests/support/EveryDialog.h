/*
 * Builds a fresh list of named makers on each call to All(); each maker takes the test's AppState
 * and Prompter and returns a newly made, owned dialog, so no dialog exists until a test calls
 * make. Two local factories, findings and choiceList, turn a purpose or a set of text ids into
 * such makers, so similar dialogs share one recipe. Where a dialog keeps a reference to data made
 * inside its maker, Holding ties that data's lifetime to the dialog's. Some makers change the
 * given state before building, so a walk over the list leaves the state changed.
 */
#pragma once
#include "support/TestChannels.h"

#include "check/FindingsModel.h"
#include "core/AppState.h"
#include "core/ChannelMerge.h"
#include "core/OptionSettings.h"
#include "core/Prompter.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BankDialog.h"
#include "dialogs/ChangeSelectedChannelsDialog.h"
#include "dialogs/ChoiceListDialog.h"
#include "dialogs/DtmfMemoryDialog.h"
#include "dialogs/FindingsDialog.h"
#include "dialogs/FunctionSettingsDialog.h"
#include "dialogs/ImportPreviewDialog.h"
#include "dialogs/PortDialog.h"
#include "dialogs/ProgressWindow.h"
#include "dialogs/ReportDialog.h"
#include "dialogs/SortChannelsDialog.h"
#include "lang/TextIds.h"
#include "values/OptionLists.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

// Every dialog of the program, each made as the command that opens it makes it, over the
// application state a test gives (a data set with channels, banks and a programmable key on a
// channel is best). A test walks them all, so that a dialog added here is checked by every walk.
namespace EveryDialog {

using Maker = std::function<std::unique_ptr<QDialog>(zw7j::AppState&, zw7j::Prompter&)>;

// One walkable dialog: a label for it and the maker that builds a new instance on every call.
struct Entry {
    const char* name;
    Maker make;
};

// Keeps `data` alive as long as `dialog`, for a dialog that holds a reference to what it shows.
template <class Data>
std::unique_ptr<QDialog> Holding(std::unique_ptr<QDialog> dialog, std::shared_ptr<Data> data)
{
    // The lambda's capture holds a copy of the shared_ptr, and Qt keeps the lambda for as long as
    // the connection lasts, which ends with the dialog. The data's count therefore stays above
    // zero until the dialog is destroyed.
    QObject::connect(dialog.get(), &QObject::destroyed, [data] {});
    return dialog;
}

inline std::vector<Entry> All()
{
    using namespace zw7j;
    // Shows one warning (row 3, Name) and one error (row 5, FreRx), so both severities appear. The
    // model is shared and handed to Holding because the dialog is given *model, not a copy.
    const auto findings = [](FindingsDialog::Purpose purpose) {
        return [purpose](AppState& state, Prompter&) -> std::unique_ptr<QDialog> {
            auto model = std::make_shared<FindingsModel>();
            model->setFindings({Finding{Severity::Warning, 3, QStringLiteral("Name"), QStringLiteral("a warning"), 0},
                Finding{Severity::Error, 5, QStringLiteral("FreRx"), QStringLiteral("an error"), 0}});
            return Holding(std::make_unique<FindingsDialog>(*model, state.texts, purpose), model);
        };
    };
    // Fills three rows whose cells read "row.column" (row 2, column 1 gives "2.1"). Only row 1 is
    // given false, so the list mixes both states. Every button's action ignores its argument and
    // does nothing.
    const auto choiceList = [](int caption, int intro, std::vector<int> columns, std::vector<int> actions) {
        return [=](AppState& state, Prompter&) -> std::unique_ptr<QDialog> {
            const LanguageTexts& texts = state.texts;
            QStringList headers;
            for (int column : columns)
                headers << texts.LanguageText(column);
            QList<ChoiceListDialog::Entry> entries;
            for (int row = 0; row < 3; ++row) {
                QStringList cells;
                for (qsizetype column = 0; column < headers.size(); ++column)
                    cells << QStringLiteral("%1.%2").arg(row).arg(column);
                entries.append({cells, row != 1});
            }
            QList<ChoiceListDialog::Action> buttons;
            for (int action : actions)
                buttons.append({texts.LanguageText(action), [](int) {}, false});
            return std::make_unique<ChoiceListDialog>(texts.LanguageText(caption), texts.LanguageText(intro), headers,
                entries, buttons);
        };
    };
    return {
        {"about", [](AppState& state, Prompter&) { return std::make_unique<AboutBox>(state); }},
        {"port", [](AppState& state, Prompter&) -> std::unique_ptr<QDialog> {
             // The dialog lists one fixed port, /dev/ttyUSB0, instead of the ports the machine
             // has.
             return std::make_unique<PortDialog>(state, nullptr, [] {
                 return QList<PortInfo>{{1, QStringLiteral("/dev/ttyUSB0"), {}, {}, {}}};
             });
         }},
        {"function settings", [](AppState& state, Prompter& prompter) {
             // Putting P1 in channel mode before the dialog is built makes it open on a
             // programmable key set to a channel.
             state.data.working.header.Options.P1Mode = kKeyModeChannel;
             return std::make_unique<FunctionSettingsDialog>(state.data.working, state.texts, prompter);
         }},
        {"dtmf", [](AppState& state, Prompter&) {
             return std::make_unique<DtmfMemoryDialog>(state.data.working.header.Options, state.texts);
         }},
        {"banks", [](AppState& state, Prompter&) { return std::make_unique<BankDialog>(state.data.working, state.texts); }},
        {"change selected channels",
            [](AppState& state, Prompter&) { return std::make_unique<ChangeSelectedChannelsDialog>(state.texts, 3); }},
        {"sort channels", [](AppState& state, Prompter&) { return std::make_unique<SortChannelsDialog>(state.texts, 5); }},
        {"check", findings(FindingsDialog::Purpose::Browse)},
        {"check before a write", findings(FindingsDialog::Purpose::BeforeWrite)},
        {"import preview", [](AppState& state, Prompter&) -> std::unique_ptr<QDialog> {
             auto incoming = std::make_shared<std::vector<IncomingChannel>>();
             for (int line = 1; line <= 4; ++line)
                 incoming->push_back({ChannelRow(line, 145.0 + line * 0.025), 145.0 + line * 0.025, {}, line + 1});
             return Holding(std::make_unique<ImportPreviewDialog>(state.texts, QStringLiteral("club.csv"), *incoming,
                                state.data.working, true, std::vector<CsvNoteGroup>{}),
                 incoming);
         }},
        {"restore from backup",
            choiceList(TextId::Dialog::RestoreCaption, TextId::Dialog::RestoreIntro,
                {TextId::Dialog::ColumnWhen, TextId::Dialog::ColumnKind, TextId::Dialog::ColumnRadio,
                    TextId::Dialog::ColumnChannelsInUse, TextId::Dialog::ColumnAgainstWorkingCopy},
                {TextId::Dialog::RestoreOpen})},
        {"exchange logs",
            choiceList(TextId::Dialog::LogsCaption, TextId::Dialog::LogsIntro,
                {TextId::Dialog::ColumnWhen, TextId::Dialog::ColumnExchange, TextId::Dialog::ColumnOutcome},
                {TextId::Dialog::LogsShow, TextId::Dialog::LogsSave})},
        {"report", [](AppState&, Prompter&) -> std::unique_ptr<QDialog> {
             // The summary counts the two lines it lists, so the text and the list agree.
             return std::make_unique<ReportDialog>(QStringLiteral("Import"), QStringLiteral("2 lines were skipped."),
                 QStringList{QStringLiteral("line 3: skipped"), QStringLiteral("line 9: skipped")});
         }},
        {"progress", [](AppState&, Prompter&) -> std::unique_ptr<QDialog> {
             // Both callbacks are inert, and the second always returns false.
             return std::make_unique<ProgressWindow>(1, [] {}, [] { return false; });
         }},
    };
}

} // namespace EveryDialog
