/*
 * Turns folders of SVG files into a flat list of drawings, each carrying a complete SVG document
 * of its own. `ReadDrawings` first gathers the shared definitions as text, then passes them to
 * `ParseDrawings` with the text of each file. That function cuts a file into its marked children,
 * expands each into variants, and has `ToDrawing` wrap and check every piece. Between these steps
 * a sprite travels as markup and is parsed again, because placeholders are filled by replacing
 * text.
 */
#include "bake/art/drawing.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace frellow::bake {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no specified order, so the sort is what keeps the order of drawings and
// definitions the same from run to run. Subfolders are not entered.
std::vector<fs::path> SvgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadText(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    return {std::istreambuf_iterator<char>(stream), {}};
}

pugi::xml_document ParseXml(const std::string& text, const std::string& origin) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("{}, line {}: {}", origin, line, result.description()));
    }
    return document;
}

// Raw format adds no indentation or line breaks, which could otherwise show up inside text
// elements.
std::string Markup(const pugi::xml_node& node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return stream.str();
}

// Takes only `defs` elements directly under `root`. The elements themselves are kept, so the
// result can be pasted into another document as it is.
std::string DefinitionsOf(const pugi::xml_node& root) {
    std::string markup;
    for (const pugi::xml_node& definitions : root.children("defs")) markup += Markup(definitions);
    return markup;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a value that contains the placeholder is not
    // expanded again and the loop ends.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// The markup of `sprite`, once for each combination of the values of its `data-each-NAME` attributes.
std::vector<std::string> Variants(const pugi::xml_node& sprite) {
    constexpr std::string_view kPrefix = "data-each-";
    // The list starts with the markup as written and is multiplied by each matching attribute: two
    // values in one and three in another give six variants. An attribute without values leaves
    // none.
    std::vector<std::string> variants{Markup(sprite)};
    for (const pugi::xml_attribute& attribute : sprite.attributes()) {
        const std::string_view name = attribute.name();
        if (!name.starts_with(kPrefix)) continue;
        // Doubled braces are literal ones in the format string, so `data-each-size` fills
        // `{size}`. The replacement covers the whole markup, including `data-sprite`, which lets
        // each variant have its own name.
        const std::string placeholder = fmt::format("{{{}}}", name.substr(kPrefix.size()));
        std::vector<std::string> filled;
        std::istringstream values(attribute.value());
        for (std::string value; values >> value;) {
            for (const std::string& variant : variants) filled.push_back(Replaced(variant, placeholder, value));
        }
        variants = std::move(filled);
    }
    return variants;
}

/// The renderer draws nothing for an unknown id and says nothing either, so a misspelling is caught here.
void CheckReferences(const std::string& name, const std::string& markup, const std::string& document) {
    // This works on text because `Markup` prints attributes in double quotes with a space before
    // each. That space also keeps `data-id="x"` from passing as a definition of x. Only references
    // in the sprite's markup are checked, not those inside the definitions.
    for (const std::string_view opening : {"href=\"#", "url(#"}) {
        for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            const std::string id = markup.substr(at, markup.find_first_of("\")", at) - at);
            if (document.find(fmt::format(" id=\"{}\"", id)) == std::string::npos) {
                throw std::runtime_error(fmt::format("{} refers to #{}, which is not defined", name, id));
            }
        }
    }
}

std::optional<std::array<int, 4>> BorderOf(const pugi::xml_node& sprite, const Drawing& drawing) {
    const pugi::xml_attribute attribute = sprite.attribute("data-border");
    if (!attribute) return std::nullopt;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::istringstream numbers(attribute.value());
    // The sums must stay below the size so that at least one unit is left to stretch: a width of
    // 32 allows 20 and 11, but not 16 and 16. The size in `drawing` must therefore be set before
    // the call.
    if (!(numbers >> left >> top >> right >> bottom) || left + right >= drawing.width ||
        top + bottom >= drawing.height) {
        throw std::runtime_error(fmt::format("{} needs a border of four numbers that leave a middle", drawing.name));
    }
    return std::array{left, top, right, bottom};
}

Drawing ToDrawing(const std::string& markup, const std::string& fileStem, const std::string& definitions) {
    // Name, size and scale are read from the filled-in markup rather than the source node, since a
    // placeholder may stand in any of them.
    const pugi::xml_document document = ParseXml(markup, fileStem);
    const pugi::xml_node sprite = document.document_element();
    Drawing drawing{.name = sprite.attribute("data-sprite").as_string(fileStem.c_str()),
                    .width = sprite.attribute("width").as_int(),
                    .height = sprite.attribute("height").as_int(),
                    .pixelsPerUnit = sprite.attribute("data-scale").as_float(1.0f)};
    // A missing width or height reads as 0 and is rejected here, while a missing scale reads as 1.
    if (drawing.width <= 0 || drawing.height <= 0 || drawing.pixelsPerUnit <= 0.0f) {
        throw std::runtime_error(fmt::format("{} needs a positive width, height and scale", drawing.name));
    }
    drawing.border = BorderOf(sprite, drawing);
    // A child cut out of its file has lost the root around it, so the wrapper declares the SVG
    // namespace again. With `preserveAspectRatio` set to none, the picture fills the viewport even
    // when rounding to whole pixels changes its proportions slightly. The definitions may come
    // last because SVG references do not depend on order.
    drawing.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none">{}{}</svg>)",
        drawing.width, drawing.height, markup, definitions);
    CheckReferences(drawing.name, markup, drawing.svg);
    return drawing;
}

}  // namespace

std::vector<Drawing> ParseDrawings(const std::string& svg, const std::string& fileStem,
                                   const std::string& definitions) {
    const pugi::xml_document document = ParseXml(svg, fileStem);
    const pugi::xml_node root = document.document_element();
    // Matches elements of any name, but only direct children of the root.
    const pugi::xpath_node_set sprites = root.select_nodes("*[@data-sprite]");
    // The whole file already contains its own `defs`, so only the shared ones are added.
    if (sprites.empty()) return {ToDrawing(Markup(root), fileStem, definitions)};

    // A child loses sight of its file's `defs` once it is cut out, so they travel with it.
    const std::string visible = DefinitionsOf(root) + definitions;
    std::vector<Drawing> drawings;
    for (const pugi::xpath_node& sprite : sprites) {
        for (const std::string& variant : Variants(sprite.node())) {
            drawings.push_back(ToDrawing(variant, fileStem, visible));
        }
    }
    return drawings;
}

std::vector<Drawing> ReadDrawings(const fs::path& sharedFolder, const fs::path& folder) {
    std::string definitions;
    for (const fs::path& file : SvgFiles(sharedFolder)) {
        // The temporary document lives until the end of this statement, and what is kept from it
        // is a string, so no node outlives its document.
        definitions += DefinitionsOf(ParseXml(ReadText(file), file.string()).document_element());
    }
    std::vector<Drawing> drawings;
    for (const fs::path& file : SvgFiles(folder)) {
        std::ranges::move(ParseDrawings(ReadText(file), file.stem().string(), definitions),
                          std::back_inserter(drawings));
    }
    return drawings;
}

}  // namespace frellow::bake
