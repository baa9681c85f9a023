#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

namespace frellow {

/// One line of the debug panel: a value to read or to change, or an action.
struct Option {
    /// Read-only without `set`.
    template <class T>
    struct Property {
        std::function<T()> get;
        std::function<void(T)> set = {};
    };
    using Text = Property<std::string>;
    using Switch = Property<bool>;
    using Number = Property<int>;
    using Member = std::variant<Text, Switch, Number, Action>;

    /// What the panel calls it.
    const std::string& Title() const { return displayName.empty() ? name : displayName; }

    /// Empty for none.
    std::string category;
    std::string name;
    std::string displayName;
    Member member;
};

/// A set of options for the debug panel to list.
class OptionContainer : public Object {
public:
    /// Has the panel list its options for as long as it lives. A second call changes nothing.
    static void Register(OptionContainer& container);

    /// The options of every registered container, in order. Valid while the containers are.
    static std::vector<const Option*> Registered();

    const std::vector<Option>& Options() const { return options_; }
    void OnPropertyChanged(std::string_view propertyName) const { PropertyChanged.Emit(propertyName); }

    Signal<std::string_view> PropertyChanged;

protected:
    /// The category of the options that are added next.
    void BeginCategory(std::string category) { category_ = std::move(category); }
    void Add(std::string name, Option::Member member, std::string displayName = {});

    /// `field` must be the container's own.
    void AddNumber(std::string name, int& field);

private:
    std::vector<Option> options_;
    std::string category_;
};

}  // namespace frellow
