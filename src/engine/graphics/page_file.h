#pragma once

#include <fstream>
#include <string>

#include "engine/graphics/bitmap.h"

namespace frellow {

/// An atlas page among the resources. Its pixels are stored as they are drawn, after a PAM header, because unpacking a
/// page would take longer than a frame.
class PageFile {
public:
    /// Throws Files::Error, as does Read, when the file is missing or is not a page of this size.
    PageFile(std::string resource, glm::ivec2 size);

    /// Fills a bitmap of the page's width with the next rows.
    void Read(Bitmap& rows);

private:
    void Check() const;

    std::string resource_;
    std::ifstream file_;
};

}  // namespace frellow
