#pragma once

namespace zw7j::link_text {

// The language file's texts of the radio link.
inline constexpr int kPortCannotOpen = 2002;
inline constexpr int kNoAnswerRetry = 2003;
inline constexpr int kReadDone = 2004;
inline constexpr int kWriteDone = 2005;
inline constexpr int kReadFailed = 2006;
inline constexpr int kWriteFailed = 2007;
inline constexpr int kReadCancelled = 4050;
inline constexpr int kWriteCancelled = 4051;
// Asked before a running write is stopped from the progress window.
inline constexpr int kStopWriting = 4052;

} // namespace zw7j::link_text
