#pragma once

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frellow {

class FuzzRun;

/// One of the game's readers of outside data, made ready for fuzzing.
struct Reader {
    std::string_view name;

    /// Reads any bytes, and uses what it has read. It may refuse them only in the way that its callers expect: a
    /// crash or an exception that gets out is a finding.
    void (*read)(FuzzRun& run, const std::string& input);

    /// Good inputs to start from. Ask while a Feeder exists.
    std::vector<std::string> (*seeds)();
};

/// Hands inputs to a reader, and starts the runs that it reads in.
class Feeder {
public:
    explicit Feeder(const Reader& reader);
    ~Feeder();

    void Feed(const std::string& input);

private:
    const Reader& reader_;
    std::unique_ptr<FuzzRun> run_;
    int fed_ = 0;
};

std::span<const Reader> Readers();

inline void PrintTo(const Reader& reader, std::ostream* stream) {
    *stream << reader.name;
}

}  // namespace frellow
