/*
 * Builds a new data set from built-in defaults, then lets the init template replace them.
 * NewDataSet clears the file state and fills the P key defaults from the built-in rows. It resets
 * the working copy's options, banks and rows to the defaults. With no template, or one that cannot
 * be read, that working copy is committed as the saved one. Otherwise the template becomes the
 * saved copy, stamped with the radio's model and band plan, and its P channels become the P key
 * defaults.
 */
#include "files/NewDataSet.h"

#include "files/DataFile.h"
#include "values/FixedText.h"

#include <QFileInfo>
#include <utility>

namespace zw7j {

namespace {

// Channel number and frequency (receive and transmit) of the default rows, in their order.
constexpr std::array<std::pair<int16_t, double>, 13> kDefaultRows{{
    {1, 430.0},
    {221, 144.0}, {222, 430.0},
    {223, 95.0}, {224, 144.0}, {225, 430.0},
    {226, 95.0}, {227, 144.0}, {228, 430.0},
    {229, 430.0}, {230, 144.0}, {231, 430.0}, {232, 144.0},
}};
// Index into DefaultRows of the first P row: key 0 takes row 9, channel 229; key 1 takes channel
// 230.
constexpr int kFirstDefaultPRow = 9;

void AppendDefaultRows(DataCopy& copy)
{
    for (const ChannelRecord& row : DefaultRows())
        copy.AppendRow(row, row.FreRx);
}

// Until a template has supplied them, the P keys fall back on the built-in P rows, so a
// decode never appends a row numbered 0.
void SeedPChannelDefaults(std::array<ChannelRecord, kPKeyCount>& defaults)
{
    const auto rows = DefaultRows();
    for (int key = 0; key < kPKeyCount; ++key) {
        // Only keys still unset are filled, so defaults already taken from a template stay.
        if (defaults[key].ChNum == 0)
            defaults[key] = rows[kFirstDefaultPRow + key];
    }
}

void TakePChannelDefaults(const DataCopy& copy, std::array<ChannelRecord, kPKeyCount>& defaults)
{
    for (int key = 0; key < kPKeyCount; ++key) {
        // A P channel the template lacks leaves that key's earlier default in place.
        const int slot = copy.FindRow(kFirstPChannel + key);
        if (slot >= 0)
            defaults[key] = copy.rows[slot];
    }
}

} // namespace

std::array<ChannelRecord, 13> DefaultRows()
{
    std::array<ChannelRecord, 13> rows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        ChannelRecord& row = rows[k];
        row.ChNum = kDefaultRows[k].first;
        row.FreRx = kDefaultRows[k].second;
        row.InUse = 1;
        // Channels below kLastBankChannel, such as channel 1, are scanned; the rest are skipped.
        row.Scan = row.ChNum < kLastBankChannel ? ScanInclude : ScanSkip;
        row.Offset = 1.6;
        row.Power = PowerHigh;
        row.DUP = ShiftSimplex;
    }
    return rows;
}

OptionSettings DefaultOptions(const OptionSettings& previous)
{
    OptionSettings options;
    options.Wfm = 1;
    options.P1Menu = 21;
    options.P2Menu = 29;
    options.P3Mode = 1;
    options.P3Menu = 21;
    // Only Reserved survives from the previous options; the fields not set here keep a
    // default-constructed OptionSettings' values.
    options.Reserved = previous.Reserved;
    return options;
}

void NewDataSet(AppState& state)
{
    state.file = FileState{};
    SeedPChannelDefaults(state.PChannelDefaults);

    DataCopy& working = state.data.working;
    working.header.Options = DefaultOptions(working.header.Options);
    working.header.Banks = {};
    working.header.RowCount = 0;
    AppendDefaultRows(working);

    const QString templatePath = state.paths.TemplatePath(state.identity.SupportedModel, state.identity.BandVariant);
    if (!QFileInfo::exists(templatePath)) {
        // No template: the default rows over a cleared header, every function setting 0.
        working.header = DataHeader{};
        AppendDefaultRows(working);
        state.data.CommitToSaved(state.identity);
        return;
    }

    DataFileRead read = ReadInitTemplate(templatePath);
    if (!read.copy) {
        state.data.CommitToSaved(state.identity);
        return;
    }
    DataCopy& saved = state.data.SavedCopy;
    saved = std::move(*read.copy);
    // The template's own band plan and model code give way to the connected radio's identity,
    // trimmed and padded to the fixed width.
    saved.header.BandVariant = state.identity.BandVariant;
    saved.header.ModelCode = PadFixedText(TrimFixedText(state.identity.SupportedModel), kModelCodeWidth);
    TakePChannelDefaults(saved, state.PChannelDefaults);
    // When the working copy cannot be restored from the template, the defaults built above are
    // committed instead.
    if (!state.data.RestoreFromSaved(state.identity))
        state.data.CommitToSaved(state.identity);
}

} // namespace zw7j
