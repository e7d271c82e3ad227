// The data file reader (current layout) over any bytes: it refuses or accepts without harm, and
// what it accepts saves and opens again as the same data set.

#include "support/DataFileRoundTrip.h"

using namespace zw7j;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    // Without the model check, so that the fuzzer need not find the model code first.
    const DataFileRead read = ReadDataFileBytes(bytes, QString());
    if (read.copy)
        CheckAcceptedFileRoundTrip(*read.copy);
    return 0;
}
