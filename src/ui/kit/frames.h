#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "ui/locale/phrase.h"
#include "ui/theme.h"

/// What holds the other parts: canvases, panels, pages, rows and columns.
namespace frellow::Kit {

/// The parts of a panel or a page, for the builder that made it.
struct Frame {
    /// Where the contents go. A panel's is a column that grows around them.
    Node& body;
    Label& title;

    /// Named "Close". Deactivate its node when there is to be none.
    Button& close;
};

/// A canvas at the top of the current scene; see CanvasOrder.
Node& CreateCanvas(std::string name, int order);

/// Fills the parent and swallows its touches.
Image& AddBackdrop(Node& parent, Color color = Palette::kBackdrop);

/// The same with a picture, cropped to the screen's shape.
Image& AddBackground(Node& parent, std::string_view sprite);

/// The middle of the parent: as high as it, and as wide as a phone on any screen.
Node& AddScreenColumn(Node& parent, std::string name = "Column");

/// A cream panel under a ribbon.
Frame AddPanel(Node& parent, Phrase title, float width = Metrics::kPanelWidth);

/// A whole screen: a background and a screen column, which has a free top bar for counters, then the ribbon, and
/// then the body, which fills the rest and arranges nothing.
Frame AddPage(Node& parent, Phrase title, std::string_view background = "backgrounds/shop");

/// Gives the title; the ribbon is its node's parent.
Label& AddRibbon(Node& parent, Phrase title, float width = Metrics::kContentWidth);

/// These are as large as their contents. The layout is on the node, for those who want it otherwise.
Node& AddRow(Node& parent, std::string name, float gap = Metrics::kGap);
Node& AddColumn(Node& parent, std::string name, float gap = Metrics::kGap);
Node& AddGrid(Node& parent, std::string name, int columns, Vec2 cell, float gap = Metrics::kGap);

/// Empty room in a row or column, in which things can be placed by hand.
Node& AddSpace(Node& parent, std::string name, Vec2 size);

/// Fills the parent; its content is a column that grows downward.
ScrollView& AddScrollColumn(Node& parent, std::string name, float gap = Metrics::kGap);

/// A sunken patch in a panel.
Node& AddInset(Node& parent, std::string name, Vec2 size);

/// A small raised panel, such as a row of the shop.
Node& AddTile(Node& parent, std::string name, Vec2 size);

/// A dark, see-through plate for light text on the table.
Node& AddPlate(Node& parent, std::string name, Vec2 size);

/// An inset with a title on the left. Gives the label on its right, whose node's parent is the row.
Label& AddValueRow(Node& parent, std::string name, Phrase title);

/// A higher inset with an icon, if any, and a title. The control made by the caller goes in with PlaceInRow.
Node& AddSettingRow(Node& parent, std::string name, std::string_view icon, Phrase title);

/// Moves a child of a setting row to its right end, and keeps the title clear of it.
void PlaceInRow(Node& control);

}  // namespace frellow::Kit
