#pragma once

#include <gmock/gmock.h>

#include "baker/Bake.h"
#include "baker/Image.h"
#include "baker/Workshop.h"

namespace bake {

// A source tree, an output folder and a cache of the test's own.
class BakeFixture : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) { writeFile(folders_.sources / name, text); }

    void writeSvg(const std::string& name, const std::string& content) {
        write("art/" + name,
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + content + "</svg>");
    }

    // Bakes, and returns the faults reported, one a line.
    std::string bakeFaults() {
        Problems problems;
        summary_ = bakeAll(folders_, problems);
        std::string lines;
        for (const auto& line : problems.all()) lines += line + "\n";
        return lines;
    }

    fs::path output(const std::string& name) const { return folders_.output / name; }
    Image picture(const std::string& name) const { return Image::fromPng(readFile(output(name))); }

    Workshop shop_;
    Folders folders_{shop_.file("sources"), shop_.file("output"), shop_.file("cache")};
    Summary summary_;
};

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

}  // namespace bake
