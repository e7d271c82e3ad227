#pragma once
#include <QString>
#include <QStringList>

#include <cstddef>

namespace zw7j {

// A list of the entries of a fixed table, in the table's order.
template <std::size_t N>
QStringList ListOf(const char* const (&entries)[N])
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(N));
    for (const char* entry : entries)
        list.append(QString::fromLatin1(entry));
    return list;
}

} // namespace zw7j
