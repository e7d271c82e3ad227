#include "shell/ChannelChangeTeller.h"

#include "ui/ScreenReaderNotice.h"

#include <QWidget>

namespace zw7j {

ChannelChangeTeller::ChannelChangeTeller(const LanguageTexts& texts, QWidget& grid, std::function<void(const QString&)> showStatus)
    : m_texts(texts)
    , m_grid(grid)
    , m_showStatus(std::move(showStatus))
{
}

void ChannelChangeTeller::tell(const ChannelChange& change) const
{
    const QString notice = ChannelChangeNotice(m_texts, change);
    m_showStatus(notice);
    // A copy changed no cell: reading the cell again would only bury the notice.
    TellScreenReaderAt(m_grid, notice, change.kind != ChannelChange::Kind::Copied);
}

} // namespace zw7j
