#include "core/text_hash.h"

#include <QtEndian>

quint64 ComputeHash64(quint64 seed, QByteArrayView bytes)
{
    constexpr qsizetype WindowSize = sizeof(quint64);

    quint64 value = seed;
    for (qsizetype at = 0; at + WindowSize <= bytes.size(); ++at) {
        const auto window = qFromLittleEndian<quint64>(bytes.data() + at);
        value = (value ^ window) - window;
    }
    return value;
}
