/*
 * Moves values between C++ fields and a JSON tree, with one set of Carry functions for both
 * directions. ReadText parses the tree and WriteText starts an empty one; each then hands the
 * visitor an archive that refers to a node of that tree. Member and Element step down to a child
 * node, and CarryPlain finally converts or stores the value. Since archives only refer to nodes,
 * the root must outlive the visit.
 */
#include "foundation/core/json_archive.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace frellow {
namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const json& value, std::string_view expected) {
    throw JsonError(fmt::format("Expected {}, but this {} is not one.", expected, value.type_name()));
}

template <class T>
T OrRefuse(const std::optional<T>& result, const json& value, std::string_view expected) {
    if (!result) Refuse(value, expected);
    return *result;
}

// Settings are typed by hand, so a number may stand in quotes and a whole one may have a point.

std::optional<double> AsNumber(const json& value) {
    if (value.is_string()) return Strings::ParseDouble(value.get_ref<const std::string&>());
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::int64_t> AsInteger(const json& value) {
    // The library also keeps unsigned numbers above the signed range, and get would wrap them.
    // Parsing the printed digits is meant to give nothing instead.
    if (value.is_number_integer()) return Strings::ParseInt64(value.dump());
    constexpr double kLargestExact = 0x1p53;
    const std::optional<double> number = AsNumber(value);
    // So 3.0 and "3" give 3, while 3.5 gives nothing. Beyond 2^53 a double skips whole numbers, so
    // the value could already be a neighbour of the one written.
    if (!number || std::trunc(*number) != *number || std::abs(*number) > kLargestExact) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<int> AsInt(const json& value) {
    const std::optional<std::int64_t> number = AsInteger(value);
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<bool> AsBool(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // In quotes only these two exact spellings count; "1" is refused, though a bare 1 is true.
    if (value == "true" || value == "false") return value == "true";
    return value.is_number() ? std::optional(value != 0) : std::nullopt;
}

std::optional<std::string> AsText(const json& value) {
    if (value.is_structured()) return std::nullopt;
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool JsonArchive::ReadText(std::string_view text, const Visit& visit) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        throw JsonError(error.what());
    }
    // The visitor does not run for null, so the caller's value stays untouched.
    if (root.is_null()) return false;
    JsonArchive archive(root, true);
    visit(archive);
    return true;
}

std::string JsonArchive::WriteText(const Visit& visit) {
    json root;
    JsonArchive archive(root, false);
    visit(archive);
    // Bytes that are not valid UTF-8 become replacement characters; by default dump would throw
    // and the whole text would be lost.
    return root.dump(2, ' ', false, json::error_handler_t::replace);
}

bool JsonArchive::Member(const char* name, const Visit& visit) {
    if (isReading_ && !value_.is_object()) Refuse(value_, "an object");
    // Indexing by name adds a null member when there is none, so a missing member and a null one
    // take the same path below. When writing, it also turns a fresh null node into an object.
    JsonArchive member(value_[name], isReading_);
    if (isReading_ && member.value_.is_null()) return false;
    try {
        visit(member);
    } catch (const JsonError& error) {
        // Each level puts its name in front as the error climbs, so the message reads as a path
        // from the outside in, such as "chest: opened: Expected ...".
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
    return true;
}

std::size_t JsonArchive::BeginList(std::size_t count) {
    // All the slots are made at once, as nulls, so that Element can fill them by index without the
    // array growing.
    if (!isReading_) value_ = json::array_t(count);
    if (!value_.is_array()) Refuse(value_, "a list");
    return value_.size();
}

void JsonArchive::Element(std::size_t index, const Visit& visit) {
    JsonArchive element(value_[index], isReading_);
    if (!isReading_ || !element.value_.is_null()) visit(element);
}

void JsonArchive::CarryEnum(int& value, const EnumTable& names) {
    const bool isText = isReading_ && value_.is_string();
    // A text that is no known name falls through to the integer path, where "3" still passes and
    // other words are refused.
    const std::optional<int> named = isText ? names.ValueOf(value_.get<std::string>(), true) : std::nullopt;
    if (named) {
        value = *named;
    } else {
        Carry(value);
    }
}

template <class T, class Convert>
void JsonArchive::CarryPlain(T& value, Convert convert, std::string_view expected) {
    if (isReading_) {
        // The conversion throws before the assignment, so a refused value leaves the field as it
        // was.
        value = static_cast<T>(OrRefuse(convert(value_), value_, expected));
    } else {
        value_ = value;
    }
}

void JsonArchive::Carry(bool& value) {
    CarryPlain(value, AsBool, "a truth value");
}

void JsonArchive::Carry(int& value) {
    CarryPlain(value, AsInt, "a 32-bit integer");
}

void JsonArchive::Carry(std::int64_t& value) {
    CarryPlain(value, AsInteger, "an integer");
}

void JsonArchive::Carry(float& value) {
    CarryPlain(value, AsNumber, "a number");
}

void JsonArchive::Carry(double& value) {
    CarryPlain(value, AsNumber, "a number");
}

void JsonArchive::Carry(std::string& value) {
    CarryPlain(value, AsText, "a text");
}

void JsonArchive::Carry(DateTime& value) {
    // One path serves both directions: writing stores this text, while reading replaces it with
    // the member's text before it is parsed.
    std::string text = value.ToIso();
    Carry(text);
    value = OrRefuse(DateTime::ParseIso(text), value_, "a date");
}

}  // namespace frellow
