/*
 * Loads a map's layers and objects and finds them by name. The constructor parses the file and
 * passes the root to `read`, which changes no member until every layer has decoded, so a failure
 * leaves the default map without cells. Later look-ups add an empty entry for an unknown name.
 */
#include "engine/map/TileMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Problems.h"
#include "engine/map/TileData.h"
#include "engine/xml/Xml.h"

namespace engine {
namespace {

constexpr int kLargestSide = 1024;

// Missing, negative and oversized values all become 0, which makes `read` reject the map. The
// limit also keeps columns times rows within an int: at most 1024 * 1024.
int sideOf(const TiXmlElement& element, const char* attribute) {
    int value = 0;
    element.QueryIntAttribute(attribute, &value);
    return value <= kLargestSide ? std::max(value, 0) : 0;
}

float lengthOf(const TiXmlElement& element, const char* attribute) {
    float value = 0;
    element.QueryFloatAttribute(attribute, &value);
    // Not-a-number fails this comparison too, and so becomes 0.
    return std::abs(value) <= kLargestSide * kLargestSide ? value : 0;
}

MapObject readObject(const TiXmlElement& element, float mapHeight) {
    // The editor measures from the top: to a tile object's bottom edge, and to any other's top edge.
    const bool isTile = element.Attribute("gid") != nullptr;
    // On a map 320 high, a plain object with y 64 and height 32 has its bottom at 96, and so does
    // a tile object with y 96. Both end up 224 above the map's bottom.
    const float bottom = lengthOf(element, "y") + (isTile ? 0 : lengthOf(element, "height"));
    MapObject object{std::string(attributeOf(element, "name")), {lengthOf(element, "x"), mapHeight - bottom}};
    for (const auto* property : childElements(element.FirstChildElement("properties"), "property")) {
        object.properties.emplace(attributeOf(*property, "name"), attributeOf(*property, "value"));
    }
    return object;
}

template <class T>
T& partOf(StringMap<T>& parts, std::string_view name, const std::string& file) {
    // The entry stays in the map, so a missing name is reported on the first request only.
    const auto [part, isNew] = parts.try_emplace(std::string(name));
    if (isNew) problems::report("missing map layer", file + " (" + part->first + ")");
    return part->second;
}

}  // namespace

TileLayer::TileLayer(int columns, int rows, std::vector<int> gids)
    : columns_(columns), rows_(rows), gids_(std::move(gids)) {}

bool TileLayer::contains(int column, int row) const {
    return column >= 0 && column < columns_ && row >= 0 && row < rows_;
}

int TileLayer::gidAt(int column, int row) const {
    // Cells are stored row by row: with 10 columns, column 3 of row 2 is at index 23.
    return contains(column, row) ? gids_[row * columns_ + column] : 0;
}

void TileLayer::setGid(int column, int row, int gid) {
    if (contains(column, row)) gids_[row * columns_ + column] = gid;
}

// The view points into the stored text, so it must not outlive the property.
std::string_view MapObject::property(std::string_view key) const {
    const auto found = properties.find(key);
    return found != properties.end() ? std::string_view(found->second) : std::string_view();
}

TileMap::TileMap(std::string_view file) : file_(file) {
    TiXmlDocument document;
    if (loadXml(file, document) && !read(*document.RootElement())) problems::report("malformed map", file);
}

bool TileMap::read(const TiXmlElement& root) {
    const int columns = sideOf(root, "width");
    const int rows = sideOf(root, "height");
    const Size tile{sideOf(root, "tilewidth"), sideOf(root, "tileheight")};
    const Size whole{tile.width * static_cast<float>(columns), tile.height * static_cast<float>(rows)};
    if (whole.width == 0 || whole.height == 0) return false;

    StringMap<TileLayer> layers;
    for (const auto* layer : childElements(&root, "layer")) {
        const auto* data = layer->FirstChildElement("data");
        auto gids = data != nullptr ? decodeTileData(*data, columns * rows) : std::nullopt;
        if (!gids) return false;
        // Of two layers with the same name the first is kept, whereas object groups that share a
        // name are merged below.
        layers.emplace(attributeOf(*layer, "name"), TileLayer(columns, rows, std::move(*gids)));
    }
    for (const auto* group : childElements(&root, "objectgroup")) {
        auto& objects = groups_[std::string(attributeOf(*group, "name"))];
        for (const auto* object : childElements(group, "object")) {
            // Uses the local height, because the node's own size is not set until the end.
            objects.push_back(readObject(*object, whole.height));
        }
    }
    layers_ = std::move(layers);
    columns_ = columns;
    rows_ = rows;
    tileSize_ = tile;
    setSize(whole);
    return true;
}

TileLayer& TileMap::layer(std::string_view name) {
    return partOf(layers_, name, file_);
}

const std::vector<MapObject>& TileMap::objectGroup(std::string_view name) {
    return partOf(groups_, name, file_);
}

}  // namespace engine
