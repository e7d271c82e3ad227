#pragma once
#include "interchange/ChannelChangeNotice.h"

#include <functional>

class QWidget;

namespace zw7j {

class LanguageTexts;

// Tells what a command did to the channels, once: on the status bar and to a screen reader, which
// then reads the cell where the keyboard is (after a change; a copy changed none).
class ChannelChangeTeller {
public:
    ChannelChangeTeller(const LanguageTexts& texts, QWidget& grid, std::function<void(const QString&)> showStatus);

    void tell(const ChannelChange& change) const;

private:
    const LanguageTexts& m_texts;
    QWidget& m_grid;
    std::function<void(const QString&)> m_showStatus;
};

} // namespace zw7j
