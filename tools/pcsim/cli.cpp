// Error reporting and host-file helpers of the pcsim commands.
#include "tools/pcsim/cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace pcsim {

int BadArguments(std::string_view message) {
    std::cerr << "pcsim: " << message << '\n';
    return kBadArguments;
}

int Usage(std::string_view synopsis) {
    std::cerr << "usage: pcsim " << synopsis << '\n';
    return kBadArguments;
}

void Warn(std::string_view message) { std::cerr << "pcsim: warning: " << message << '\n'; }

bool ReadHostFile(const std::string& path, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;  // a folder, FIFO, device
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteHostFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();  // a full disk may show only at the close
    if (!out.fail()) return true;
    std::cerr << "pcsim: cannot write " << path << '\n';
    return false;
}

}  // namespace pcsim
