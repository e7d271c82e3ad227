#pragma once
#include "codec/Codec.h"
#include "core/Prompter.h"

#include <QString>

namespace zw7j {

// What an encoder shows when a value has no place in the image.
inline const QString kFrequencyEncodingError = QStringLiteral("SetCommDataByFrequencyError");
inline const QString kOptionEncodingError = QStringLiteral("SetCommDataByOptionError");

// The encoder's message, and under it the caller's words for which value it was.
inline void TellRefusal(Prompter& prompter, const QString& message, const EncodingRefusal& refusal,
    const DescribeRefusal& describe)
{
    const QString line = describe ? describe(refusal) : QString();
    prompter.message(line.isEmpty() ? message : message + QStringLiteral("\r\n") + line);
}

// A number as a message shows it.
inline QString ValueText(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace zw7j
