#pragma once
#include "files/DataFile.h"

// What every data file target checks of a file the reader accepted: written back and read
// again it is accepted, it is the same data set (the modified check agrees), and a second write
// gives the same bytes as the first. Aborts (a finding) when any of this fails.
void CheckAcceptedFileRoundTrip(const zw7j::DataCopy& accepted);
