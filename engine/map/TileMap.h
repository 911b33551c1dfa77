#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StringMap.h"
#include "engine/scene/Node.h"

class TiXmlElement;

namespace engine {

// A grid of tile ids; row 0 is the top one.
class TileLayer {
public:
    TileLayer() = default;
    TileLayer(int columns, int rows, std::vector<int> gids);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(int column, int row) const;
    // Outside the grid there is nothing to read (0) or to change.
    int gidAt(int column, int row) const;
    void setGid(int column, int row, int gid);
    void removeTile(int column, int row) { setGid(column, row, 0); }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> gids_;
};

// A spot that the map marks, such as a place where the hero arrives.
struct MapObject {
    std::string name;
    Vec2 position;  // of its bottom-left corner, from the map's bottom left
    StringMap<std::string> properties;

    // Empty if the object has no such property.
    std::string_view property(std::string_view key) const;
};

// The tile layers and object groups of a .tmx file. It draws nothing: the game builds its own
// sprites from the ids. A missing or malformed file is reported and gives a map without cells.
class TileMap : public Node {
public:
    explicit TileMap(std::string_view file);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size tileSize() const { return tileSize_; }

    // One that the map lacks is reported, and is empty.
    TileLayer& layer(std::string_view name);
    const std::vector<MapObject>& objectGroup(std::string_view name);

    std::string content() const override { return file_; }

private:
    bool read(const TiXmlElement& root);

    std::string file_;
    int columns_ = 0;
    int rows_ = 0;
    Size tileSize_{1, 1};
    StringMap<TileLayer> layers_;
    StringMap<std::vector<MapObject>> groups_;
};

}  // namespace engine
