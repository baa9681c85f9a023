/*
 * Lets the kit build a caption and value, then attaches a Statistic to the row node that holds
 * both labels.
 */
#include "solitaire/settings/statistic.h"

#include "ui/kit/frames.h"

namespace frellow::Solitaire {

Statistic& Statistic::AddRow(Node& parent, std::string name, Phrase caption) {
    Label& value = Kit::AddValueRow(parent, std::move(name), std::move(caption));
    Node& row = *value.GetNode().Parent();
    return row.Add<Statistic>(*row.GetInChildren<Label>(), value);
}

}  // namespace frellow::Solitaire
