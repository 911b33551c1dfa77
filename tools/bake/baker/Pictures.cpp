/*
 * Turns the manifests' pictures into recipes and hands them to the outputs as single files, as
 * sheets with a plist, or as cells of a grid. Nothing is painted here at planning time: the
 * lambdas given to Recipe::of run later, when the oven calls them, so they hold copies of what
 * they need. The PNG recipe of each picture comes first, and files, sheets and grids then use it
 * as an ingredient. A picture whose recipe is null has had its fault reported and is left out of
 * files and sheets.
 */
#include "baker/Pictures.h"

#include <algorithm>
#include <cmath>

#include "baker/Canvas.h"
#include "baker/Packer.h"
#include "baker/Parallel.h"
#include "baker/Renderer.h"

namespace bake {
namespace {

RecipePtr pictureRecipe(const Picture& picture, SvgLibrary& library) {
    checkNames(picture.layers, library);
    std::vector<PlacedDrawing> layers;
    std::string description = "picture " + toText(picture.size);
    for (const auto& layer : picture.layers) {
        // The description gathers what the rendering of this layer depends on. The picture's name
        // and origin stay out of it, so two pictures that look the same get the same key, which is
        // what lets a sheet share their place.
        const auto& [drawing, finish] =
            layers.emplace_back(PlacedDrawing{compose(layer, library), layer.finish});
        description += drawing.content + toText(drawing.view) + (drawing.cropped ? "cropped" : "") +
                       finish.fingerprint();
    }
    return Recipe::of(picture.origin + ": " + picture.name, std::move(description),
                      [size = picture.size, layers = std::move(layers)](const Words&) {
                          return render(size, layers).toPng();
                      });
}

RecipePtr fileRecipe(const std::string& name, const RecipePtr& png) {
    if (name.ends_with(".png")) return png;
    if (!name.ends_with(".jpg")) throw Error(name + " is neither .png nor .jpg");
    // The PNG's key is the only thing that varies here, so the same picture saved under two .jpg
    // names is converted once.
    return Recipe::of(png->origin, "jpeg", [](const Words& pngs) { return Image::fromPng(pngs[0]).toJpeg(); },
                      {png});
}

// The frames of one sheet. Frames that look the same share their place on it.
class Sheet {
public:
    void add(const Picture& picture, const RecipePtr& recipe) {
        // A new key gets the next free slot, a known one returns the slot it has. The slot indexes
        // recipes_, sizes_ and the packing's corners alike, so the two vectors must grow together.
        const auto [slot, isNew] = slotOfKey_.try_emplace(recipe->key, recipes_.size());
        if (isNew) {
            recipes_.push_back(recipe);
            sizes_.push_back(picture.size);
        }
        slotOfFrame_[picture.name] = slot->second;
    }

    void plan(const std::string& name, const std::string& texture, Outputs& outputs) const {
        const std::string origin = "sheet " + name;
        // Takes the sizes by value, since the sheet itself is gone by the time the recipe runs.
        // The oven passes the PNGs in the order of recipes_, so index i means the same slot in all
        // three lists.
        const auto paste = [sizes = sizes_](const Words& pngs) {
            const Packing packing = packFrames(sizes);
            Image sheet(packing.size);
            for (size_t i = 0; i < pngs.size(); ++i) {
                sheet.paste(Image::fromPng(pngs[i]), packing.corners[i], kFrameBorder);
            }
            return sheet.toPng();
        };
        // The description can be this short because each ingredient's key already covers its
        // picture's size and look, and the order of the keys fixes the slots.
        const auto image = Recipe::of(origin, "sheet", paste, recipes_);
        outputs.add(texture, image);

        // Frame names and slots are all that the image's key does not tell. The image is listed as
        // an ingredient for the sake of that key, as the list never reads its bytes; through it, a
        // changed picture size also renews the plist.
        std::string description = "plist " + texture;
        for (const auto& [frame, slot] : slotOfFrame_) {
            description += " " + frame + " " + std::to_string(slot);
        }
        const auto list = [sheet = *this, texture](const Words&) { return sheet.plist(texture); };
        outputs.add(name + ".plist", Recipe::of(origin, description, list, {image}));
    }

private:
    std::string plist(const std::string& texture) const {
        const auto pair = [](int a, int b) {
            return "{" + std::to_string(a) + "," + std::to_string(b) + "}";
        };
        const auto entry = [](const std::string& key, const std::string& value) {
            return "<key>" + key + "</key><string>" + escapeXml(value) + "</string>";
        };
        // Packs afresh rather than reading the positions from the image. The corners match those
        // in the texture because both calls get the same sizes in the same order.
        const Packing packing = packFrames(sizes_);
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        text += "  <key>frames</key>\n  <dict>\n";
        for (const auto& [frame, slot] : slotOfFrame_) {
            // The corner is that of the frame inside its border, so a 30x20 frame in the sheet's
            // first place is listed as {{2,2},{30,20}}.
            const auto [x, y] = packing.corners[slot];
            const std::string box =
                "{" + pair(x, y) + "," + pair(sizes_[slot].width, sizes_[slot].height) + "}";
            text += "    <key>" + escapeXml(frame) + "</key><dict>" + entry("frame", box) + "</dict>\n";
        }
        text += "  </dict>\n  <key>metadata</key>\n  <dict>\n";
        text += "    " + entry("textureFileName", texture) + "\n";
        text += "    " + entry("size", pair(packing.size.width, packing.size.height)) + "\n";
        return text + "  </dict>\n</dict>\n</plist>\n";
    }

    Recipes recipes_;
    std::vector<Size> sizes_;
    std::map<std::string, size_t> slotOfKey_;
    std::map<std::string, size_t> slotOfFrame_;
};

// A sheet's texture is named after it, unless a picture file has that name already.
std::string textureName(const std::string& sheet, const Catalog& catalog) {
    const std::string plain = sheet + ".png";
    const bool isTaken = std::ranges::any_of(
        catalog.pictures, [&](const Picture& picture) { return picture.isFile && picture.name == plain; });
    return isTaken ? sheet + "_sheet.png" : plain;
}

// Centred in the cell, and shrunk if it is larger.
Box placeInCell(const Grid& grid, int number, Size picture) {
    // Cell numbers start at 1 and run along the rows. With 4 columns of 100x50 cells, number 6 is
    // column 1, row 1; a 200x50 picture there is halved to 100x25 and lands at x 100, y 62. The
    // floor keeps a picture that needs no shrinking on whole pixels, and so unblurred.
    const auto [cellWidth, cellHeight] = grid.cellSize;
    const double scale =
        std::min({1.0, double(cellWidth) / picture.width, double(cellHeight) / picture.height});
    const double width = picture.width * scale;
    const double height = picture.height * scale;
    const int column = (number - 1) % grid.columns;
    const int row = (number - 1) / grid.columns;
    return {column * cellWidth + std::floor((cellWidth - width) / 2),
            row * cellHeight + std::floor((cellHeight - height) / 2), width, height};
}

RecipePtr gridRecipe(const Grid& grid, const Recipes& pictures) {
    if (grid.cells.empty()) throw Error(grid.name + " has no cells");
    std::string description = "grid " + std::to_string(grid.columns) + " " + toText(grid.cellSize);
    Recipes ingredients;
    for (const auto& [number, picture] : grid.cells) {
        // A missing picture fails the whole grid, since a null recipe could not serve as an
        // ingredient.
        if (!pictures[picture]) throw Error(grid.name + " shows a broken picture");
        description += " " + std::to_string(number);
        ingredients.push_back(pictures[picture]);
    }
    const auto paint = [grid](const Words& pngs) {
        // The last cell's number sets the height: number 9 in 4 columns gives 8 / 4 + 1 = 3 rows.
        // Numbers that are skipped leave their cells clear.
        const int rows = (grid.cells.rbegin()->first - 1) / grid.columns + 1;
        Canvas atlas(Size{grid.columns * grid.cellSize.width, rows * grid.cellSize.height});
        // Steps along with the cells, which works because the ingredients were pushed in this same
        // order.
        auto png = pngs.begin();
        for (const auto& [number, picture] : grid.cells) {
            const Image image = Image::fromPng(*png++);
            atlas.paint(Canvas(image), placeInCell(grid, number, image.size));
        }
        return atlas.toImage().toPng();
    };
    return Recipe::of(grid.origin, description, paint, ingredients);
}

// The game finds a frame by its name alone, so such twins work only while their sheets are never loaded
// together.
Words ambiguousFrames(const std::vector<Picture>& pictures, const Recipes& recipes) {
    Words warnings;
    std::map<std::string, size_t> firstOfName;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!recipes[i] || pictures[i].sheets.empty()) continue;
        // The first picture of a name stays the one that later ones are compared with. Twins with
        // equal keys look the same, so they need no warning.
        const size_t first = firstOfName.try_emplace(pictures[i].name, i).first->second;
        if (recipes[first]->key == recipes[i]->key) continue;
        warnings.push_back(pictures[i].origin + ": a different frame is named " + pictures[i].name + " at " +
                           pictures[first].origin);
    }
    return warnings;
}

}  // namespace

Recipes pictureRecipes(const std::vector<Picture>& pictures, Problems& problems) {
    SvgLibrary library;
    Recipes recipes(pictures.size());
    // Each call writes only its own element, so the vector needs no lock as long as it is sized
    // beforehand. The attempt also keeps exceptions from leaving the thread, which would end the
    // program.
    inParallel(pictures.size(), [&](size_t i) {
        problems.attempt(pictures[i].origin, [&] { recipes[i] = pictureRecipe(pictures[i], library); });
    });
    return recipes;
}

Words planPictures(const fs::path& folder, Outputs& outputs, Problems& problems) {
    const Catalog catalog = readCatalog(folder, problems);
    const Recipes recipes = pictureRecipes(catalog.pictures, problems);
    std::map<std::string, Sheet> sheets;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const Picture& picture = catalog.pictures[i];
        if (!recipes[i]) continue;
        for (const auto& sheet : picture.sheets) sheets[sheet].add(picture, recipes[i]);
        if (!picture.isFile) continue;
        problems.attempt(picture.origin,
                         [&] { outputs.add(picture.name, fileRecipe(picture.name, recipes[i])); });
    }
    // Planning has to wait until every picture is added, because plan copies the sheet's contents
    // into its recipes.
    for (const auto& [name, sheet] : sheets) sheet.plan(name, textureName(name, catalog), outputs);
    for (const auto& grid : catalog.grids) {
        problems.attempt(grid.origin,
                         [&] { outputs.add(grid.name, fileRecipe(grid.name, gridRecipe(grid, recipes))); });
    }
    return ambiguousFrames(catalog.pictures, recipes);
}

}  // namespace bake
