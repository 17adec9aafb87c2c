// The benchmarks' argument, failure line and figure lines.
#include "tools/bench/bench_kit.h"

#include <cstdio>
#include <cstdlib>

#ifndef ZW_SOURCE_DIR
#error "ZW_SOURCE_DIR (the clone's top folder) must be defined"
#endif

namespace bench {
namespace fs = std::filesystem;

Benchmark::Benchmark(int argc, char** argv)
    : name_(argc > 0 ? fs::path(argv[0]).filename().string() : "benchmark") {
    if (argc > 2) {
        std::fprintf(stderr, "%s: usage: %s [BUILD_DIR]\n", name_.c_str(), name_.c_str());
        std::exit(2);
    }
    const fs::path given = argc == 2 ? fs::path(argv[1]) : fs::path("build");
    build_ = given.is_absolute() ? given : fs::path(ZW_SOURCE_DIR) / given;
    if (!fs::is_directory(dosFolder())) {
        std::fprintf(stderr, "%s: %s holds no DOS build (no dos folder): usage: %s [BUILD_DIR]\n",
                     name_.c_str(), build_.c_str(), name_.c_str());
        std::exit(2);
    }
}

void Benchmark::Figure(const std::string& name, const std::string& value, const std::string& what) const {
    std::printf("ratio: %s %s %s\n", name.c_str(), value.c_str(), what.c_str());
    std::fflush(stdout);
}

void Benchmark::Ratio(const std::string& name, double value, const std::string& what) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    Figure(name, text, what);
}

void Benchmark::Fail(const std::string& why) const {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", name_.c_str(), why.c_str());
    std::exit(1);
}

}  // namespace bench
