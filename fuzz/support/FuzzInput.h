#pragma once
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

// The fuzzer's bytes, taken from the front as a harness needs them. Asking for more than is
// left gives what is left.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_at >= m_size; }
    size_t left() const { return m_size - m_at; }

    // The next byte, or 0 when none is left.
    uint8_t takeByte() { return empty() ? 0 : m_data[m_at++]; }

    // A view of the fuzzer's own bytes, valid while the input runs: nothing is copied.
    QByteArrayView take(size_t count)
    {
        const size_t n = count < left() ? count : left();
        const QByteArrayView bytes(m_data + m_at, static_cast<qsizetype>(n));
        m_at += n;
        return bytes;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};
