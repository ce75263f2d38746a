// The plain program around a fuzz harness, for builds without libFuzzer (g++,
// the test configuration): every file named on the command line, and every
// regular file inside a folder named there (sorted, not recursive), is fed
// once to LLVMFuzzerTestOneInput. A sanitizer report or a crash fails the run;
// so does a name that does not exist, so a ctest never passes on a typo.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool readBytes(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The inputs a command-line name stands for; false when it names nothing
// that can be read. Devices and FIFOs are refused: they may never end.
bool collect(const std::filesystem::path& name, std::vector<std::filesystem::path>& inputs)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) {
        inputs.push_back(name);
        return true;
    }
    if (!std::filesystem::is_directory(name, ec))
        return false;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(name, ec))
        if (entry.is_regular_file(ec))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
    return !ec;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!collect(argv[i], inputs)) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 2;
        }
    }
    for (const auto& input : inputs) {
        std::string bytes;
        if (!readBytes(input, bytes)) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], input.c_str());
            return 2;
        }
        std::fprintf(stderr, "%s (%zu bytes)\n", input.c_str(), bytes.size());
        // A buffer of exactly the input's size, as libFuzzer gives, so that
        // AddressSanitizer sees a read one byte past the end.
        std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), data.get());
        LLVMFuzzerTestOneInput(data.get(), bytes.size());
    }
    std::fprintf(stderr, "%zu inputs\n", inputs.size());
    return 0;
}
