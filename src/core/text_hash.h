// The hash behind the checksum of the `state` table. Every workstation must get the same bits.
#pragma once

#include <QByteArrayView>

quint64 ComputeHash64(quint64 seed, QByteArrayView bytes);
