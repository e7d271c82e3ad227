#pragma once
#include "core/AppState.h"
#include "storage/FileFailure.h"

#include <QString>
#include <optional>

namespace zw7j {

// Another data set to take channels from: a data file of this model, or a clone image of 8528
// bytes, decoded as a read would decode it (over a new data set's P channels). `failure` says why
// the file is neither ("file error.", "Model type is wrong.", then the path and why).
struct OtherDataSet {
    std::optional<DataCopy> copy;
    FileFailure failure;
};
OtherDataSet ReadOtherDataSet(const QString& path, const AppState& state);

} // namespace zw7j
