#pragma once
#include "core/ManyChannelArrange.h"

#include <QDialog>
#include <array>

class QRadioButton;

namespace zw7j {

class LanguageTexts;

// Asks by what the memory channels are sorted: receive frequency (the default), name, or channel
// number with the gaps closed. `selectedCount` below 2 sorts all of 1-200, which the dialog says.
class SortChannelsDialog : public QDialog {
    Q_OBJECT
public:
    SortChannelsDialog(const LanguageTexts& texts, int selectedCount, QWidget* parent = nullptr);

    ChannelSortKey sortKey() const;

private:
    std::array<QRadioButton*, 3> m_keys{};
};

} // namespace zw7j
