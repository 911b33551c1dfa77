#pragma once

#include <gmock/gmock.h>

#include "baker/Bake.h"
#include "baker/Image.h"
#include "baker/Workshop.h"

namespace bake {

// A source tree, an output folder and a cache of the test's own.
class BakeFixture : public testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        writeFile(m_folders.sources / name, text);
    }

    void writeSvg(const std::string& name, const std::string& content) {
        write("art/" + name,
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>" + content + "</svg>");
    }

    // Bakes, and returns the faults reported, one a line.
    std::string bakeFaults() {
        Problems problems;
        m_summary = bakeAll(m_folders, problems);
        std::string lines;
        for (const auto& line : problems.all()) lines += line + "\n";
        return lines;
    }

    fs::path output(const std::string& name) const { return m_folders.output / name; }
    Image picture(const std::string& name) const { return Image::fromPng(readFile(output(name))); }

    Workshop m_shop;
    Folders m_folders{m_shop.file("sources"), m_shop.file("output"), m_shop.file("cache")};
    Summary m_summary;
};

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

}  // namespace bake
