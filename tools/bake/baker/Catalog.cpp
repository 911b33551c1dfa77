/*
 * Turns manifests into a catalog of pictures and grids. Reading only records statements, with the
 * sheets and grid in force at that point; building waits until all manifests are in, so names can
 * refer forwards and across files. Pictures are built before grid cells are filled, because a cell
 * stores its picture's index. A derived picture builds its base anew, then alters that copy.
 */
#include "baker/Catalog.h"

#include <algorithm>

namespace bake {
namespace {

void resize(Picture& picture, Size size) {
    // The two directions scale apart: from 40x20 to 80x20, x and width double while y and height
    // stay.
    const double across = double(size.width) / picture.size.width;
    const double down = double(size.height) / picture.size.height;
    for (auto& layer : picture.layers) {
        Box& box = layer.finish.box;
        box = {box.x * across, box.y * down, box.width * across, box.height * down};
    }
    picture.size = size;
}

void applyToAllLayers(Picture& picture, const Option& option) {
    for (auto& layer : picture.layers) {
        layer.apply(option);
        if (option.name != "flip") continue;
        // The picture is mirrored as a whole, not each layer on its spot.
        Finish& finish = layer.finish;
        // In a picture 100 wide, a box at 10 with width 30 moves to 60. Mirroring also reverses
        // the sense of a turn, hence the sign below.
        finish.box.x = picture.size.width - finish.box.x - finish.box.width;
        finish.rotation = -finish.rotation;
    }
}

// Gathers the statements of all manifests first, because a picture may derive from one that comes later.
class CatalogReader {
public:
    explicit CatalogReader(Problems& problems) : problems_(problems) {}

    void read(const fs::path& manifest) {
        // Sheet, files and grid lines hold to the end of their manifest and must not reach into
        // the next. The recorded entries stay.
        sheets_.clear();
        makesFiles_ = inGrid_ = false;
        for (const auto& statement : readManifest(manifest, problems_)) {
            problems_.attempt(statement.origin, [&] { take(statement); });
        }
    }

    Catalog finish() {
        Catalog catalog{.grids = grids_};
        // Keyed by entry, because an entry that fails to build leaves no picture and shifts the
        // indices after it. The addresses hold, as no entries are added any more.
        std::map<const Entry*, size_t> indexOf;
        for (const auto& entry : entries_) {
            problems_.attempt(entry.statement.origin, [&] {
                catalog.pictures.push_back(build(entry, 0));
                indexOf[&entry] = catalog.pictures.size() - 1;
            });
        }
        for (const auto& cell : cells_) {
            problems_.attempt(cell.statement.origin,
                              [&] { fill(catalog.grids[cell.grid], cell.statement, indexOf); });
        }
        return catalog;
    }

private:
    struct Entry {
        Statement statement;
        Words sheets;
        bool isFile;
    };
    struct Cell {
        size_t grid;
        Statement statement;
    };

    void fill(Grid& grid, const Statement& cell, const std::map<const Entry*, size_t>& indexOf) const {
        const int number = toInteger(cell.words[1]);
        // An unknown name throws here. A known picture that could not be built is merely absent
        // from the map.
        const auto picture = indexOf.find(&find(cell.words[3], cell));
        if (number < 1) throw Error("cells are numbered from 1");
        if (picture == indexOf.end()) return;  // reported already
        if (!grid.cells.emplace(number, picture->second).second)
            throw Error("cell " + cell.words[1] + " is filled twice");
    }

    void take(const Statement& statement) {
        const Words& words = statement.words;
        if (words[0] == "sheet" || words[0] == "files") {
            // Each such line replaces the one before. "sheet A B files" gives sheets A and B plus
            // a file; "files" alone keeps its first word, so that the erase below finds it.
            sheets_.assign(words.begin() + (words[0] == "sheet" ? 1 : 0), words.end());
            makesFiles_ = std::erase(sheets_, "files") > 0;
        } else if (words[0] == "grid") {
            if (words.size() != 4 || toInteger(words[2]) < 1) throw Error("expected 'grid NAME COLUMNS WxH'");
            grids_.push_back({words[1], statement.origin, toInteger(words[2]), toSize(words[3])});
            inGrid_ = true;
        } else if (words[0] == "cell") {
            if (words.size() != 4 || words[2] != "=") throw Error("expected 'cell NUMBER = PICTURE'");
            // Also guarantees that there is a last grid to point to, and that it comes from this
            // manifest.
            if (!inGrid_) throw Error("a cell needs a 'grid' line before it");
            // An index, not a pointer, since the list of grids may still grow. The catalog's copy
            // has the same order.
            cells_.push_back({grids_.size() - 1, statement});
        } else {
            addPicture(statement);
        }
    }

    void addPicture(const Statement& statement) {
        const std::string& name = statement.words[0];
        if (statement.words.size() < 3) throw Error("expected 'NAME WxH LAYER' or 'NAME = OTHER'");
        if (sheets_.empty() && !makesFiles_) {
            throw Error("a picture needs a 'sheet' or 'files' line before it");
        }
        for (const auto& sheet : sheets_) {
            // Claims the name in each sheet separately, so the same name may appear in different
            // sheets. The stored origin serves the message.
            const auto [earlier, isNew] = frameOrigins_.try_emplace({sheet, name}, statement.origin);
            if (!isNew) throw Error(name + " is in sheet " + sheet + " already, from " + earlier->second);
        }
        // The size before the push is the index that the new entry gets.
        named_.emplace(name, entries_.size());
        entries_.push_back({statement, sheets_, makesFiles_});
    }

    // A name may be both a frame and a different file; the one in the asking manifest is meant.
    const Entry& find(const std::string& name, const Statement& asker) const {
        const Entry* found = nullptr;
        for (auto [it, end] = named_.equal_range(name); it != end; ++it) {
            const Entry& entry = entries_[it->second];
            // A picture never finds itself, so "keys = keys" can derive from the one in another
            // manifest. This compares addresses, so callers must pass the stored statement and not
            // a copy.
            if (&entry.statement == &asker) continue;
            if (entry.statement.file == asker.file) return entry;
            // Without a match in the asker's manifest, the one read first wins.
            if (!found) found = &entry;
        }
        if (!found) throw Error("there is no picture " + name);
        return *found;
    }

    Picture build(const Entry& entry, int depth) const {
        const auto& [manifest, origin, words] = entry.statement;
        Picture picture{words[0], origin, manifest, entry.sheets, entry.isFile};
        // The two derived forms are "NAME = OTHER" and "NAME WxH = OTHER". Both words exist,
        // because shorter statements were refused on reading.
        if (words[1] == "=" || words[2] == "=") {
            derive(picture, entry.statement, depth);
            return picture;
        }
        picture.size = toSize(words[1]);
        for (const auto& layer : splitLayers(words, 2)) {
            picture.layers.emplace_back(manifest.parent_path(), layer, picture.size);
        }
        return picture;
    }

    void derive(Picture& picture, const Statement& statement, int depth) const {
        constexpr int kDeepest = 32;
        // Each step to a base adds 1, so a circle runs up to depth 33 and ends here, as would a
        // straight chain that long.
        if (depth > kDeepest) throw Error("pictures derive from each other in a circle");
        const bool resized = statement.words[1] != "=";
        // The first part holds the base's name and then options for all its layers; the other
        // parts are layers to add on top.
        const auto parts = splitLayers(statement.words, resized ? 3 : 2);
        const Picture base = build(find(parts[0][0], statement), depth + 1);
        picture.size = base.size;
        picture.layers = base.layers;
        // Resizing comes first, so a flip mirrors within the new width. Added layers come last:
        // they are measured against the new size, and the options do not touch them.
        if (resized) resize(picture, toSize(statement.words[1]));
        for (size_t i = 1; i < parts[0].size(); ++i) applyToAllLayers(picture, Option(parts[0][i]));
        for (size_t i = 1; i < parts.size(); ++i) {
            picture.layers.emplace_back(statement.file.parent_path(), parts[i], picture.size);
        }
    }

    Problems& problems_;
    Words sheets_;
    bool makesFiles_ = false;
    bool inGrid_ = false;
    std::vector<Entry> entries_;
    // Several entries may share a name, and they keep the order in which they were read.
    std::multimap<std::string, size_t> named_;
    std::map<std::pair<std::string, std::string>, std::string> frameOrigins_;
    std::vector<Grid> grids_;
    std::vector<Cell> cells_;
};

}  // namespace

Catalog readCatalog(const fs::path& folder, Problems& problems) {
    CatalogReader reader(problems);
    for (const auto& manifest : findFiles(folder, ".art")) reader.read(manifest);
    return reader.finish();
}

}  // namespace bake
