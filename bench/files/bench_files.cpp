// bench_files: an archive of 5,000 entries read whole through the virtual file system against
// zlib's uncompress of the same stored bytes (goal: at most 1.2 times the time), and a document
// of 20,000 elements loaded through the loader against a bare expat parse of the same bytes
// (goal: at least half of expat's throughput, so at most 2 times the time).
#include <benchmark/benchmark.h>
#include <expat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "gfvfs.h"
#include "gfvfsArchiveWriter.h"
#include "testElementSet.h"
#include "xuiXMLParser.h"

namespace {

// Two comparisons run here, each pairing a path through the engine with the plain library doing
// the same job on the same amount of data. ArchiveFixture and documentText() build the inputs
// once, from fixed rules, and the benchmarks share them. Mounting the archive and parsing to
// attribute lists are measured as well but belong to no ratio. SummaryReporter collects the time
// of each successful run, and main asks it for the two ratios after all benchmarks have finished.
constexpr int kEntries = 5000;
constexpr int kEntryBytes = 4096;
constexpr int kElements = 20000;

// Text of words drawn at random: compresses about as well as the game's documents.
std::vector<uint8_t> entryText(std::mt19937& random) {
    static const char* const words[] = {"scene", "item", "clock", "hint", "lantern", "door", "<a x='1'/>",
                                        "marsh", "key", "\n", "map", "score", "  "};
    std::string text;
    while (text.size() < kEntryBytes) text += words[random() % std::size(words)], text += ' ';
    // The loop stops at or just past the limit, so the last word may be cut to make each entry
    // exactly 4096 bytes.
    text.resize(kEntryBytes);
    return {text.begin(), text.end()};
}

// The three vectors run in parallel: index i is the same entry in names, stored and originalSizes.
// The archive file exists from construction until the destructor removes it.
struct ArchiveFixture {
    std::string path;
    std::vector<std::wstring> names;
    std::vector<std::vector<uint8_t>> stored;  // the compressed bytes, for the reference
    std::vector<uLong> originalSizes;

    ArchiveFixture() {
        // The process id keeps two simultaneous runs from writing to the same file.
        path = (std::filesystem::temp_directory_path() / ("bench-files-" + std::to_string(::getpid()) + ".z")).string();
        // A fixed seed gives the same entries on each run, so results can be compared between
        // runs.
        std::mt19937 random(7);
        vek::gfvfsArchiveWriter writer;
        for (int i = 0; i < kEntries; ++i) {
            names.push_back(L"scenes/entry" + std::to_wstring(i) + L".xml");
            auto bytes = entryText(random);
            writer.add(names.back(), bytes);
            // compressBound gives the worst-case size, which can exceed the input. compress2 takes
            // length as the capacity and overwrites it with the bytes used, hence the resize
            // afterwards.
            uLongf length = compressBound(bytes.size());
            std::vector<uint8_t> packed(length);
            compress2(packed.data(), &length, bytes.data(), bytes.size(), Z_BEST_COMPRESSION);
            packed.resize(length);
            stored.push_back(std::move(packed));
            originalSizes.push_back(bytes.size());
        }
        writer.write(path);
    }
    ~ArchiveFixture() { std::remove(path.c_str()); }
};

ArchiveFixture& archive() {
    static ArchiveFixture fixture;
    return fixture;
}

void BM_MountArchive(benchmark::State& state) {
    // Each char is widened on its own, which suits an ASCII path. This first use of archive() also
    // builds the fixture outside the timed loop.
    std::wstring path(archive().path.begin(), archive().path.end());
    for (auto _ : state) {
        // Mount and unmount are timed as a pair; the same mount name can be used again in the next
        // iteration because it has been released.
        vek::gfvfsMountArchive(L"bench", path);
        vek::gfvfsUnmount(L"bench");
    }
}
BENCHMARK(BM_MountArchive)->Unit(benchmark::kMillisecond);

void BM_ReadArchiveThroughVfs(benchmark::State& state) {
    vek::gfvfsMountArchive(L"bench", std::wstring(archive().path.begin(), archive().path.end()));
    std::vector<uint8_t> buffer(kEntryBytes);
    std::vector<std::wstring> paths;
    // The prefix before the colon selects the mount. The full paths are made ahead of the loop so
    // that string building is not timed.
    for (const auto& name : archive().names) paths.push_back(L"bench:" + name);
    for (auto _ : state) {
        for (const auto& path : paths) {
            // Each entry gets its own open, read and close, so one iteration carries the lookup
            // cost of 5000 files as well as their decompression.
            void* file = vek::gfvfsOpen(path.c_str(), "rb");
            benchmark::DoNotOptimize(vek::gfvfsRead(buffer.data(), 1, kEntryBytes, file));
            vek::gfvfsClose(file);
        }
    }
    // Uncompressed bytes are counted, 5000 x 4096 = 20,480,000 per iteration, in this benchmark
    // and the zlib one alike, so their throughputs compare directly.
    state.SetBytesProcessed(state.iterations() * int64_t{kEntries} * kEntryBytes);
    vek::gfvfsUnmount(L"bench");
}
BENCHMARK(BM_ReadArchiveThroughVfs)->Unit(benchmark::kMillisecond);

void BM_ReadArchiveRawZlib(benchmark::State& state) {
    std::vector<uint8_t> buffer(kEntryBytes);
    for (auto _ : state) {
        for (size_t i = 0; i < archive().stored.size(); ++i) {
            // uncompress reads length as the room available and writes back the size produced, so
            // it must be set again for each entry.
            uLongf length = archive().originalSizes[i];
            benchmark::DoNotOptimize(uncompress(buffer.data(), &length, archive().stored[i].data(),
                                                archive().stored[i].size()));
        }
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kEntries} * kEntryBytes);
}
BENCHMARK(BM_ReadArchiveRawZlib)->Unit(benchmark::kMillisecond);

const std::string& documentText() {
    static const std::string text = [] {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xui id=\"root\">\n";
        // The root element counts as the first. Each full block adds a container and nine
        // controls, so 1999 blocks bring the count to 19991; the last block adds its container and
        // eight controls to reach exactly 20000.
        int made = 1;
        for (int block = 0; made < kElements; ++block) {
            out += "  <container id=\"c" + std::to_string(block) + "\" x=\"" + std::to_string(block % 700) +
                   "\" y=\"10\" w=\"\" h=\"\">\n";
            ++made;
            // The count is tested for each control too, so the last block can end early. After the
            // first control of a block, each one refers to the control before it, as e4 does to
            // e3.
            for (int i = 0; i < 9 && made < kElements; ++i, ++made)
                out += "    <control id=\"e" + std::to_string(made) + "\" x=\"" + std::to_string(i * 20) +
                       "\" y=\"4\" w=\"16\" h=\"16\" flags=\"update render\" ref=\"e" + std::to_string(made - 1) +
                       "\"/>\n";
            out += "  </container>\n";
        }
        return out + "</xui>\n";
    }();
    return text;
}

void BM_LoadDocument(benchmark::State& state) {
    for (auto _ : state) {
        // A new loader for each iteration puts its construction and the registration of the
        // element set inside the measured time.
        vek::xuiXMLParser loader;
        loader.registerExtension(new vek::test::testElementSet(L"", L"", nullptr));
        // The caller owns the loaded tree, so the unique_ptr has to release it in the paused
        // section below.
        std::unique_ptr<vek::xuiDocument> document(
            loader.loadDocumentFromMemory(documentText().data(), documentText().size()));
        // A run marked this way carries an error flag, and SummaryReporter then leaves it out of
        // the ratios.
        if (!document) state.SkipWithError("the document did not load");
        // Freeing the tree is the caller's business later, not part of the load.
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(documentText().size()));
}
BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);

// The parser layer alone: wide names and attribute lists, no nodes.
void BM_ParseToAttributeLists(benchmark::State& state) {
    // One receiver serves all iterations, so its construction is not part of the measurement.
    vek::xmlParser receiver;
    for (auto _ : state)
        if (!vek::parseBuffer(documentText().data(), documentText().size(), receiver, false))
            state.SkipWithError("the document did not parse");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(documentText().size()));
}
BENCHMARK(BM_ParseToAttributeLists)->Unit(benchmark::kMillisecond);

// The user data pointer is the element counter set by XML_SetUserData. Counting is the only work
// done per element, which keeps the reference close to expat's own cost.
void XMLCALL countStart(void* count, const XML_Char*, const XML_Char**) { ++*static_cast<int*>(count); }
void XMLCALL ignoreEnd(void*, const XML_Char*) {}

void BM_BareExpatParse(benchmark::State& state) {
    for (auto _ : state) {
        int elements = 0;
        // A parser that has received its final chunk cannot take another document without a reset,
        // so each iteration creates and frees one, on the clock.
        XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser, &elements);
        XML_SetElementHandler(parser, countStart, ignoreEnd);
        // XML_TRUE marks this single chunk as the last one, so expat also checks that the document
        // is complete.
        XML_Parse(parser, documentText().data(), static_cast<int>(documentText().size()), XML_TRUE);
        XML_ParserFree(parser);
        // A parse that stops early counts fewer elements, so this check stands in for the ignored
        // result of XML_Parse. It also ties documentText() to kElements.
        if (elements != kElements) state.SkipWithError("unexpected element count");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(documentText().size()));
}
BENCHMARK(BM_BareExpatParse)->Unit(benchmark::kMillisecond);

// Prints as usual and remembers each benchmark's time per iteration for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            if (!run.error_occurred) seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void summarize(const char* what, const char* measured, const char* reference, double goal) {
        // The check comes before the lookups because operator[] would insert a zero for a missing
        // name. A benchmark that was filtered out or failed therefore prints no ratio.
        if (!seconds.count(measured) || !seconds.count(reference)) return;
        // A measured 28 ms against a reference of 25 ms gives 1.12, which meets a goal of 1.2; a
        // ratio equal to the goal also counts as met.
        double ratio = seconds[measured] / seconds[reference];
        std::printf("%s: %.2f x the reference time (goal: at most %.1f x) %s\n", what, ratio, goal,
                    ratio <= goal ? "met" : "MISSED");
    }

private:
    // Values are in each benchmark's own time unit, milliseconds for those registered here. A
    // ratio is meaningful only while both sides use the same unit.
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions exactly; a name that is not found silently
    // drops its summary line.
    reporter.summarize("archive read through the file system vs zlib", "BM_ReadArchiveThroughVfs",
                       "BM_ReadArchiveRawZlib", 1.2);
    reporter.summarize("document load vs bare expat", "BM_LoadDocument", "BM_BareExpatParse", 2.0);
    benchmark::Shutdown();
    return 0;
}
