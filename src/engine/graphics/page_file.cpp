/*
 * Reads a page from front to back: the constructor consumes the header, each Read goes on where
 * the last one stopped, and both end in Check, which turns a failed stream into an exception.
 */
#include "engine/graphics/page_file.h"

#include <fmt/core.h>

#include "engine/files/files.h"
#include "engine/files/resources.h"

namespace frellow {

PageFile::PageFile(std::string resource, glm::ivec2 size)
    : resource_(std::move(resource)), file_(Resources::PathOf(resource_), std::ios::binary) {
    const std::string expected =
        fmt::format("P7\nWIDTH {}\nHEIGHT {}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", size.x, size.y);
    std::string header(expected.size(), '\0');
    file_.read(header.data(), std::ssize(header));
    // Compared byte for byte, so a page of another size fails too.
    if (header != expected) file_.setstate(std::ios::failbit);
    Check();
}

void PageFile::Read(Bitmap& rows) {
    file_.read(reinterpret_cast<char*>(rows.pixels.data()), std::ssize(rows.pixels));
    Check();
}

void PageFile::Check() const {
    if (!file_) throw Files::Error("The asset " + resource_ + " is damaged.");
}

}  // namespace frellow
