#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

namespace zw7j {

// The channel list's columns, as the grid shows them and the printed list prints them. A field
// column's number is also the field code the editors store with.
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
    {3006, 1200},   // row label
    {1101, 1500},   // receive frequency
    {1120, 1500},   // transmit frequency
    {1102, 1200},   // offset
    {1103, 1000},   // offset mode
    {1104, 1200},   // shift
    {1105, 1500},   // decode CTCSS
    {1106, 1500},   // encode CTCSS
    {1107, 1200},   // decode DCS
    {1108, 1200},   // encode DCS
    {1118, 1900},   // name
    {1109, 1400},   // power
    {1110, 1400},   // scan
    {1111, 1200},   // bandwidth
    {1112, 1300},   // step
    {1113, 1300},   // squelch type
    {1114, 2200},   // banks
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
