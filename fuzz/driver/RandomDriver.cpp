// The fuzz targets' main() where libFuzzer is not linked (the g++ build the
// tests use): every file of the target's corpus first, then inputs drawn
// from a seeded generator, some of them random bytes and most of them a
// corpus file changed a little, as libFuzzer's mutations do. The same seed
// always gives the same inputs, so a failure found here is found again.
//
//   fuzz_TARGET [--seed N] [--inputs N] [--max-length N] [--keep-last FILE] [FILE|FOLDER...]
//
// Without files, the target's own corpus (fuzz/corpus/TARGET/) is read.
// --keep-last writes each input to FILE before it runs: after a failure,
// FILE holds the input that failed, to be kept in the corpus.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Options {
    std::uint64_t seed = 1;
    long inputs = TONVERA_FUZZ_INPUTS;
    std::size_t maxLength = 4096;
    std::string keepLast;
    std::vector<std::filesystem::path> paths;
};

[[noreturn]] void usage(const char *program)
{
    std::fprintf(
        stderr, "usage: %s [--seed N] [--inputs N] [--max-length N] [--keep-last FILE] [FILE|FOLDER...]\n", program);
    std::exit(2);
}

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue)
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--inputs" && hasValue)
            options.inputs = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--max-length" && hasValue)
            options.maxLength = std::max<std::size_t>(1, std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--keep-last" && hasValue)
            options.keepLast = argv[++i];
        else if (arg.starts_with("--"))
            usage(argv[0]);
        else
            options.paths.emplace_back(arg);
    }
    if (options.paths.empty())
        options.paths.emplace_back(TONVERA_FUZZ_CORPUS);
    return options;
}

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder's files in name order, so that the order does not depend on the
// file system.
std::vector<Bytes> readCorpus(const std::vector<std::filesystem::path> &paths)
{
    std::vector<Bytes> corpus;
    for (const std::filesystem::path &path : paths) {
        if (!std::filesystem::is_directory(path)) {
            corpus.push_back(readFile(path));
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto &entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path &file : files)
            corpus.push_back(readFile(file));
    }
    return corpus;
}

// Draws from the raw 64-bit stream only: the standard library's
// distributions differ between implementations, the engine does not.
class Draw {
public:
    explicit Draw(std::uint64_t seed) : engine_(seed) {}

    std::uint64_t below(std::uint64_t bound) { return bound == 0 ? 0 : engine_() % bound; }
    std::uint8_t byte() { return static_cast<std::uint8_t>(engine_()); }

    // Small values and the edges of a byte's range come up more often than
    // they would at random: they are where the parsers decide.
    std::uint8_t interestingByte()
    {
        static constexpr std::uint8_t edges[] = {0x00, 0x01, 0x0C, 0x3C, 0x40, 0x7F, 0x80, 0x90, 0xF0, 0xF7, 0xFF};
        return below(2) == 0 ? edges[below(std::size(edges))] : byte();
    }

private:
    std::mt19937_64 engine_;
};

Bytes randomBytes(Draw &draw, std::size_t maxLength)
{
    Bytes bytes(draw.below(std::min<std::size_t>(maxLength, 256) + 1));
    for (std::uint8_t &b : bytes)
        b = draw.interestingByte();
    return bytes;
}

void mutateOnce(Draw &draw, Bytes &bytes, const std::vector<Bytes> &corpus, std::size_t maxLength)
{
    const std::size_t size = bytes.size();
    switch (draw.below(size == 0 ? 1 : 6)) {
    case 0: // insert a few bytes
        if (size < maxLength) {
            const std::size_t count = std::min<std::size_t>(1 + draw.below(8), maxLength - size);
            Bytes more(count);
            for (std::uint8_t &b : more)
                b = draw.interestingByte();
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(draw.below(size + 1)), more.begin(), more.end());
        }
        break;
    case 1: bytes[draw.below(size)] = draw.interestingByte(); break;
    case 2: bytes[draw.below(size)] ^= static_cast<std::uint8_t>(1u << draw.below(8)); break;
    case 3: { // erase a run
        const std::size_t at = draw.below(size);
        const std::size_t count = std::min<std::size_t>(1 + draw.below(16), size - at);
        bytes.erase(
            bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + count));
        break;
    }
    case 4: { // copy a run of another input over this one
        const Bytes &other = corpus[draw.below(corpus.size())];
        if (other.empty())
            break;
        const std::size_t from = draw.below(other.size());
        const std::size_t to = draw.below(size);
        const std::size_t count = std::min({other.size() - from, size - to, std::size_t(1) + draw.below(32)});
        std::copy_n(
            other.begin() + static_cast<std::ptrdiff_t>(from), count, bytes.begin() + static_cast<std::ptrdiff_t>(to));
        break;
    }
    default: // cut the tail
        bytes.resize(draw.below(size + 1));
    }
}

Bytes nextInput(Draw &draw, const std::vector<Bytes> &corpus, std::size_t maxLength)
{
    if (corpus.empty() || draw.below(8) == 0)
        return randomBytes(draw, maxLength);
    Bytes bytes = corpus[draw.below(corpus.size())];
    if (bytes.size() > maxLength)
        bytes.resize(maxLength);
    for (std::uint64_t n = 1 + draw.below(6); n > 0; --n)
        mutateOnce(draw, bytes, corpus, maxLength);
    return bytes;
}

void run(const Bytes &bytes, const std::string &keepLast)
{
    if (!keepLast.empty())
        std::ofstream(keepLast, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    const std::vector<Bytes> corpus = readCorpus(options.paths);
    for (const Bytes &bytes : corpus)
        run(bytes, options.keepLast);
    Draw draw(options.seed);
    for (long i = 0; i < options.inputs; ++i)
        run(nextInput(draw, corpus, options.maxLength), options.keepLast);
    std::printf("%zu corpus files and %ld inputs of seed %llu: no failure\n", corpus.size(), options.inputs,
        static_cast<unsigned long long>(options.seed));
    return 0;
}
