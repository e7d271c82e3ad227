// The data file reader for the legacy layout: a file of exactly 4698 bytes (the header) and its
// companion file with the rows. What it accepts saves (in the current layout) and opens again as
// the same data set.
//
// Input: the 4698 bytes of the file, then the companion's bytes; a shorter input is not fuzzed.

#include "support/DataFileRoundTrip.h"

#include "files/DataFileLayout.h"

using namespace zw7j;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < size_t(datafile::kLegacyFileSize))
        return 0;
    const QByteArrayView file(data, datafile::kLegacyFileSize);
    const QByteArrayView companion(data + datafile::kLegacyFileSize, static_cast<qsizetype>(size) - datafile::kLegacyFileSize);
    const DataFileRead read = ReadDataFileBytes(file, QString(), companion);
    if (read.copy)
        CheckAcceptedFileRoundTrip(*read.copy);
    return 0;
}
