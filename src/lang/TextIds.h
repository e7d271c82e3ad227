#pragma once

namespace zw7j::TextId {

// Language texts whose numbers have a fixed role wherever they are shown. Texts that one window
// alone shows keep their numbers beside the code that shows them.
constexpr int FontName = 20;        // font of the windows the language is applied to
constexpr int FontSize = 21;
constexpr int Ok = 101;             // OK buttons of dialogs
constexpr int Cancel = 102;         // Cancel buttons of dialogs
constexpr int Title = 8900;         // the application's title and the main window's caption

} // namespace zw7j::TextId
