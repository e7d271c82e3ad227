#pragma once
#include "lang/TextIds.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace zw7j {

// The channel list's columns, as the grid shows them and the printed list prints them. A field
// column's number is also the field id the editors store with.
enum GridColumn : int {
    ColLabel = 0,
    ColFreRx = 1,
    ColFreTx = 2,
    ColOffset = 3,
    ColOffsetMode = 4,
    ColDup = 5,
    ColDeCtcss = 6,
    ColEnCtcss = 7,
    ColDeDcs = 8,
    ColEnDcs = 9,
    ColName = 10,
    ColPower = 11,
    ColScan = 12,
    ColWn = 13,
    ColStep = 14,
    ColSqlType = 15,
    ColBanks = 16,
    ColFiller = 17,
};

constexpr int kGridColumnCount = 18;
constexpr int kNoHeaderText = 0;

struct GridColumnInfo {
    int headerTextId;   // language text of the header; kNoHeaderText for the filler
    int widthTwips;     // initial width; the filler's is computed
};

inline constexpr std::array<GridColumnInfo, kGridColumnCount> kGridColumns{{
    {TextId::Grid::ChannelHeader, 1200},
    {TextId::Grid::RxFrequencyHeader, 1500},
    {TextId::Grid::TxFrequencyHeader, 1500},
    {TextId::Grid::OffsetHeader, 1200},
    {TextId::Grid::OffsetModeHeader, 1000},
    {TextId::Grid::ShiftHeader, 1200},
    {TextId::Grid::DecodeCtcssHeader, 1500},
    {TextId::Grid::EncodeCtcssHeader, 1500},
    {TextId::Grid::DecodeDcsHeader, 1200},
    {TextId::Grid::EncodeDcsHeader, 1200},
    {TextId::Grid::NameHeader, 1900},
    {TextId::Grid::PowerHeader, 1400},
    {TextId::Grid::ScanHeader, 1400},
    {TextId::Grid::BandwidthHeader, 1200},
    {TextId::Grid::StepHeader, 1300},
    {TextId::Grid::SquelchTypeHeader, 1300},
    {TextId::Grid::BanksHeader, 2200},
    {kNoHeaderText, 0},
}};

// The header row is 500 twips high, a shown data row 285.
constexpr int kHeaderRowTwips = 500;
constexpr int kDataRowTwips = 285;

// A set of columns as a bit mask, for the colour rule and the views.
constexpr uint32_t ColumnMask(std::initializer_list<int> columns)
{
    uint32_t mask = 0;
    for (int column : columns)
        mask |= 1u << column;
    return mask;
}

constexpr bool MaskHas(uint32_t mask, int column)
{
    return column >= 0 && column < kGridColumnCount && (mask & (1u << column)) != 0;
}

} // namespace zw7j
