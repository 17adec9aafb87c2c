// What every benchmark built here shares: its one argument, the build folder; the one line it
// ends with when its run did not do what it measures; and the figure lines that
// tools/benchmarks/all gathers into its table.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

class Benchmark {
public:
    // The one optional argument is the build folder, by default "build"; a relative one is
    // taken from the clone's top folder, as the scripts in tools/benchmarks take it. Another
    // argument, or a folder without the DOS build (BUILD_DIR/dos), ends the benchmark with a
    // usage line (status 2).
    Benchmark(int argc, char** argv);

    const std::filesystem::path& build() const { return build_; }
    std::filesystem::path dosFolder() const { return build_ / "dos"; }

    // "ratio: NAME VALUE WHAT" on standard output, the line tools/benchmarks/all reads. NAME
    // and VALUE hold no blank.
    void Figure(const std::string& name, const std::string& value, const std::string& what) const;
    void Ratio(const std::string& name, double value, const std::string& what) const;

    // One line on standard error, "NAME: why", and status 1.
    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::string name_;
    std::filesystem::path build_;
};

}  // namespace bench
