#pragma once

#include <optional>
#include <vector>

class TiXmlElement;

namespace engine {

// The tile ids of a layer's <data>, without their flip marks: from CSV, from <tile> elements, or from
// base64, plain or compressed with zlib or gzip. Nothing unless there are exactly `count`.
std::optional<std::vector<int>> decodeTileData(const TiXmlElement& data, int count);

}  // namespace engine
