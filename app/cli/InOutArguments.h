#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace zw7j::cli {

// "IN -o OUT [OPTION VALUE]" with the options in any order, each at most once.
struct InOutArguments {
    QString input;
    QString output;
    std::optional<QString> extra; // the value of `extraOption`, when it was given
};

// Empty when an argument is unknown, repeated or lacks its value, or when IN or OUT is missing.
std::optional<InOutArguments> ParseInOut(const QStringList& args, const QString& extraOption = QString());

} // namespace zw7j::cli
