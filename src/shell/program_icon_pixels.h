#pragma once

#include <QtGlobal>

#include <span>

namespace seerlex {

// The program icon at each size it comes in, square, as premultiplied ARGB32 pixels row after
// row; made from packaging/icons at build time.
struct IconPixels {
    int size;
    const quint32* argb;
};

std::span<const IconPixels> programIconPixels();

}  // namespace seerlex
